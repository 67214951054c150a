/*
 * Turns the profile fields into geometry on request; copying carries the settings over but leaves
 * mesh empty.
 */
#include "game/scenery/RotModel.h"

#include "toolkit/Msh.h"

RotModel::RotModel(const RotModel& other)
    : MB(other), isFill(other.isFill), isDisUv(other.isDisUv), n(other.n), points(other.points), t(other.t) {}

void RotModel::UpdateMesh() {
    Msh::Init(mesh, go());
    if (mesh) Msh::RotModel(*mesh, isFill, isDisUv, n, points, t);
}
