#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "toolkit/V3.Generated.h"

// 3-float vector helpers beside the generated constants and component helpers. Axes: x right,
// y up, z forward.
namespace V3 {

engine::Vector3 Mul(std::span<const engine::Vector3> arr); // product of all; empty gives (0, 0, 0)
inline engine::Vector3 Mul(std::initializer_list<engine::Vector3> arr) {
    return Mul(std::span<const engine::Vector3>(arr.begin(), arr.size()));
}
bool IsBet(const engine::Vector3& v, const engine::Vector3& a, const engine::Vector3& b); // every component
engine::Vector3 Clamp(const engine::Vector3& v, const engine::Vector3& a, const engine::Vector3& b);
engine::Vector3 Min(const engine::Vector3& a, const engine::Vector3& b);
engine::Vector3 Max(const engine::Vector3& a, const engine::Vector3& b);
// Bounding box of the list; an empty list leaves min and max as they are.
void LisMinMax(std::span<const engine::Vector3> lis, engine::Vector3& min, engine::Vector3& max);

// --- products, lengths, angles -----------------------------------------------------------------
float Dot(const engine::Vector3& lhs, const engine::Vector3& rhs);
engine::Vector3 Cross(const engine::Vector3& a, const engine::Vector3& b);
float Mag(const engine::Vector3& v);
engine::Vector3 Nor(const engine::Vector3& v); // zero when the length is at most 0.00001
float Dis(const engine::Vector3& a, const engine::Vector3& b);
float Ang(const engine::Vector3& a, const engine::Vector3& b); // 0 ... 180 degrees
// Ang(a, b) with the sign of dot(axis, cross(a, b)) (a zero dot counts as positive).
float SignAng(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& axis);
engine::Vector3 ClampMag(const engine::Vector3& v, float d);

// --- blends and steps -------------------------------------------------------------------------
engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t); // t clamped
engine::Vector3 UnLerp(const engine::Vector3& a, const engine::Vector3& b, float t);
// Spherical blend of directions with the length blended linearly.
engine::Vector3 Slerp(const engine::Vector3& a, const engine::Vector3& b, float t);
engine::Vector3 UnSlerp(const engine::Vector3& a, const engine::Vector3& b, float t);
engine::Vector3 Move(const engine::Vector3& a, const engine::Vector3& b, float d);
// Turn a towards b by at most maxRadD radians, changing its length by at most maxMagD.
engine::Vector3 Rot(const engine::Vector3& a, const engine::Vector3& b, float maxRadD, float maxMagD);

// --- projections -----------------------------------------------------------------------------
engine::Vector3 Project(const engine::Vector3& v, const engine::Vector3& onNor);
engine::Vector3 ProjectOnPlane(const engine::Vector3& v, const engine::Vector3& plnNor);
engine::Vector3 Reflect(const engine::Vector3& inDir, const engine::Vector3& inNor);
// Gram-Schmidt in place: nor unit, then tangent (and binor) unit and orthogonal to the previous.
void OrthoNor(engine::Vector3& nor, engine::Vector3& tangent);
void OrthoNor(engine::Vector3& nor, engine::Vector3& tangent, engine::Vector3& binor);

// Bezier blend of control points: M::DegLerp on x, y and z separately.
engine::Vector3 DegLerp(float t, std::span<const engine::Vector3> arr);
inline engine::Vector3 DegLerp(float t, std::initializer_list<engine::Vector3> arr) {
    return DegLerp(t, std::span<const engine::Vector3>(arr.begin(), arr.size()));
}

} // namespace V3
