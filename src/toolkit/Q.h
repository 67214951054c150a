#pragma once

#include "engine/math/Quaternion.h"

// Rotations as unit quaternions; angles in degrees. Euler angles apply z, then x, then y.
namespace Q {

inline constexpr engine::Quaternion O{0.0f, 0.0f, 0.0f, 1.0f}; // the identity

engine::Quaternion Euler(float x, float y, float z);
engine::Quaternion Euler(const engine::Vector3& euler);
engine::Quaternion AngAxis(float angle, const engine::Vector3& axis);
float Dot(const engine::Quaternion& a, const engine::Quaternion& b);
// Angle between two rotations: d = min(|dot(a, b)|, 1); 0 when d > 1 - 0.000001, else 2 acos(d).
float Ang(const engine::Quaternion& a, const engine::Quaternion& b);
engine::Quaternion FromToRot(const engine::Vector3& fromDir, const engine::Vector3& toDir);
engine::Quaternion Inv(const engine::Quaternion& rot);
// Normalised linear blend, t clamped / unclamped.
engine::Quaternion Lerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);
engine::Quaternion UnLerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);
engine::Quaternion Slerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);
engine::Quaternion UnSlerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);
engine::Quaternion LookRot(const engine::Vector3& fwd); // up = +y
engine::Quaternion LookRot(const engine::Vector3& fwd, const engine::Vector3& up);
engine::Quaternion Nor(const engine::Quaternion& q);
engine::Quaternion Rot(const engine::Quaternion& a, const engine::Quaternion& b,
                       float d); // by at most d degrees

} // namespace Q
