#pragma once

#include <cstdint>

namespace engine {

// How AddForce / AddTorque turn the given vector into a change of velocity at the next step
// (dt = the fixed delta): Force dv = F*dt/m, Acceleration dv = F*dt, Impulse dv = F/m,
// VelocityChange dv = F.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Rigid body constraint flags; or-ed together. Frozen axes are world axes.
namespace RigidBodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezePosition = 14;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezeRotation = 112;
inline constexpr int FreezeAll = 126;
} // namespace RigidBodyConstraints

} // namespace engine
