#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

// 3-float vector helpers and named constants. Axes: x right, y up, z forward. In the
// combination constants each letter gives one component in order x, y, z: n = -1, z = 0, p = 1.
namespace V3 {

inline constexpr engine::Vector3 l{-1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 r{1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 d{0.0f, -1.0f, 0.0f};
inline constexpr engine::Vector3 u{0.0f, 1.0f, 0.0f};
inline constexpr engine::Vector3 b{0.0f, 0.0f, -1.0f};
inline constexpr engine::Vector3 f{0.0f, 0.0f, 1.0f};
inline constexpr engine::Vector3 O{0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 I{1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector3 negInf = engine::Vector3::NegativeInfinity();
inline constexpr engine::Vector3 posInf = engine::Vector3::PositiveInfinity();
inline constexpr engine::Vector3 nnn{-1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector3 nnz{-1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector3 nnp{-1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector3 nzn{-1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector3 nzz{-1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 nzp{-1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector3 npn{-1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector3 npz{-1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector3 npp{-1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector3 znn{0.0f, -1.0f, -1.0f};
inline constexpr engine::Vector3 znz{0.0f, -1.0f, 0.0f};
inline constexpr engine::Vector3 znp{0.0f, -1.0f, 1.0f};
inline constexpr engine::Vector3 zzn{0.0f, 0.0f, -1.0f};
inline constexpr engine::Vector3 zzz{0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 zzp{0.0f, 0.0f, 1.0f};
inline constexpr engine::Vector3 zpn{0.0f, 1.0f, -1.0f};
inline constexpr engine::Vector3 zpz{0.0f, 1.0f, 0.0f};
inline constexpr engine::Vector3 zpp{0.0f, 1.0f, 1.0f};
inline constexpr engine::Vector3 pnn{1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector3 pnz{1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector3 pnp{1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector3 pzn{1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector3 pzz{1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 pzp{1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector3 ppn{1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector3 ppz{1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector3 ppp{1.0f, 1.0f, 1.0f};

// --- component replacement -------------------------------------------------------------------
engine::Vector3 X(engine::Vector3 v, float x);
engine::Vector3 Y(engine::Vector3 v, float y);
engine::Vector3 Z(engine::Vector3 v, float z);
engine::Vector3 Xy(engine::Vector3 v, float x, float y);
engine::Vector3 Xz(engine::Vector3 v, float x, float z);
engine::Vector3 Yz(engine::Vector3 v, float y, float z);

// --- component-wise --------------------------------------------------------------------------
engine::Vector3 Mul(const engine::Vector3& a, const engine::Vector3& b);
engine::Vector3 Div(const engine::Vector3& a, const engine::Vector3& b);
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
