#include "game/scenery/RotModel.h"

RotModel::RotModel(const RotModel& other)
    : MB(other), isFill(other.isFill), isDisUv(other.isDisUv), n(other.n), points(other.points), t(other.t) {}

void RotModel::UpdateMesh() {
    // The builder comes with the toolkit's procedural meshes.
}
