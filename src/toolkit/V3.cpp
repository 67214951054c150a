/*
 * Gives scripts short names for the engine's Vector3 operations and adds a few that work on whole
 * lists or by component. Most functions forward straight to engine::Vector3, so their edge cases
 * are decided there. IsBet, Clamp and DegLerp instead split vectors into x, y and z and leave the
 * scalar work to M. The functions keep no state; results come back by value, except that LisMinMax
 * and OrthoNor write through their reference parameters.
 */
#include "toolkit/V3.h"

#include "toolkit/M.h"

using engine::Vector3;

namespace V3 {

Vector3 Mul(std::span<const Vector3> arr) {
    if (arr.empty()) return O;
    // Starting from the first element leaves a single-element list unchanged, as subspan(1) is
    // then empty. For (1, 2, 3) and (4, 5, 6) the result is (4, 10, 18).
    Vector3 p = arr[0];
    for (const Vector3& v : arr.subspan(1)) p = Vector3::Scale(p, v);
    return p;
}
bool IsBet(const Vector3& v, const Vector3& a, const Vector3& b) {
    return M::IsBet(v.x, a.x, b.x) && M::IsBet(v.y, a.y, b.y) && M::IsBet(v.z, a.z, b.z);
}
Vector3 Clamp(const Vector3& v, const Vector3& a, const Vector3& b) {
    return Vector3{M::Clamp(v.x, a.x, b.x), M::Clamp(v.y, a.y, b.y), M::Clamp(v.z, a.z, b.z)};
}
Vector3 Min(const Vector3& a, const Vector3& b) {
    return Vector3::Min(a, b);
}
Vector3 Max(const Vector3& a, const Vector3& b) {
    return Vector3::Max(a, b);
}
void LisMinMax(std::span<const Vector3> lis, Vector3& min, Vector3& max) {
    if (lis.empty()) return;
    // Starting from the opposite infinities lets the first vector set both corners. For (1, 5, 0)
    // and (3, 2, 0) they end as (1, 2, 0) and (3, 5, 0). The outputs are overwritten before the
    // list is read, so min and max must not refer to elements of lis.
    min = posInf;
    max = negInf;
    for (const Vector3& v : lis) {
        min = Min(min, v);
        max = Max(max, v);
    }
}

float Dot(const Vector3& lhs, const Vector3& rhs) {
    return Vector3::Dot(lhs, rhs);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3::Cross(a, b);
}
float Mag(const Vector3& v) {
    return v.Magnitude();
}
Vector3 Nor(const Vector3& v) {
    return v.Normalized();
}
float Dis(const Vector3& a, const Vector3& b) {
    return Vector3::Distance(a, b);
}
float Ang(const Vector3& a, const Vector3& b) {
    return Vector3::Angle(a, b);
}
float SignAng(const Vector3& a, const Vector3& b, const Vector3& axis) {
    return Vector3::SignedAngle(a, b, axis);
}
Vector3 ClampMag(const Vector3& v, float d) {
    return Vector3::ClampMagnitude(v, d);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::Lerp(a, b, t);
}
Vector3 UnLerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::Slerp(a, b, t);
}
Vector3 UnSlerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::SlerpUnclamped(a, b, t);
}
Vector3 Move(const Vector3& a, const Vector3& b, float d) {
    return Vector3::MoveTowards(a, b, d);
}
Vector3 Rot(const Vector3& a, const Vector3& b, float maxRadD, float maxMagD) {
    return Vector3::RotateTowards(a, b, maxRadD, maxMagD);
}

Vector3 Project(const Vector3& v, const Vector3& onNor) {
    return Vector3::Project(v, onNor);
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plnNor) {
    return Vector3::ProjectOnPlane(v, plnNor);
}
Vector3 Reflect(const Vector3& inDir, const Vector3& inNor) {
    return Vector3::Reflect(inDir, inNor);
}
void OrthoNor(Vector3& nor, Vector3& tangent) {
    Vector3::OrthoNormalize(nor, tangent);
}
void OrthoNor(Vector3& nor, Vector3& tangent, Vector3& binor) {
    Vector3::OrthoNormalize(nor, tangent, binor);
}

Vector3 DegLerp(float t, std::span<const Vector3> arr) {
    // M::DegLerp blends plain floats, so the points are regrouped by axis: (1, 2, 3) and (4, 5, 6)
    // become {1, 4}, {2, 5} and {3, 6}. Point order is kept in all three lists, as it decides
    // which control point is which.
    std::vector<float> xs, ys, zs;
    xs.reserve(arr.size());
    ys.reserve(arr.size());
    zs.reserve(arr.size());
    for (const Vector3& v : arr) {
        xs.push_back(v.x);
        ys.push_back(v.y);
        zs.push_back(v.z);
    }
    return Vector3{M::DegLerp(t, xs), M::DegLerp(t, ys), M::DegLerp(t, zs)};
}

} // namespace V3
