#pragma once

#include <vector>

#include "engine/math/Vector3.h"

// Projectile motion under the engine's gravity: g is the y component of the physics gravity
// setting (negative), up is +y. Targets that cannot be reached give NaN results.
namespace Hpm {

// Position after time: a + v0 time + up g time^2 / 2.
engine::Vector3 Pnt(const engine::Vector3& a, const engine::Vector3& v0, float time);
// n + 1 points of the flight: a, then the positions at i time / n for i = 1 ... n.
std::vector<engine::Vector3> Pnts(const engine::Vector3& a, const engine::Vector3& v0, float time, int n);
float V0H(const engine::Vector3& v0);   // apex height above the start
float V0Ang(const engine::Vector3& v0); // signed elevation in degrees (+-90 straight up / down)
// Launch velocity from a to b with the apex h above a; the long form also gives the flight time
// and the elevation.
engine::Vector3 H(const engine::Vector3& a, const engine::Vector3& b, float h);
engine::Vector3 H(const engine::Vector3& a, const engine::Vector3& b, float h, float& time, float& ang);
// Launch velocity from a to b at elevation ang degrees; the long form also gives the flight time
// and the apex height.
engine::Vector3 Ang(const engine::Vector3& a, const engine::Vector3& b, float ang);
engine::Vector3 Ang(const engine::Vector3& a, const engine::Vector3& b, float ang, float& time, float& h);

} // namespace Hpm
