#include "toolkit/Q.h"

#include <cmath>

#include "toolkit/M.h"

using engine::Quaternion;
using engine::Vector3;

namespace Q {

Quaternion Euler(float x, float y, float z) {
    return Quaternion::Euler(x, y, z);
}
Quaternion Euler(const Vector3& euler) {
    return Quaternion::Euler(euler);
}
Quaternion AngAxis(float angle, const Vector3& axis) {
    return Quaternion::AngleAxis(angle, axis);
}
float Dot(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b);
}
float Ang(const Quaternion& a, const Quaternion& b) {
    // The near-1 cut-off applies to |dot|: q and -q are the same rotation, and acos just below 1
    // would otherwise turn a rounding error of -q into a few hundredths of a degree.
    const float d = M::Min(std::fabs(Dot(a, b)), 1.0f);
    if (d > 1.0f - 0.000001f) return 0.0f;
    return 2.0f * std::acos(d) * M::RadDeg;
}
Quaternion FromToRot(const Vector3& fromDir, const Vector3& toDir) {
    return Quaternion::FromToRotation(fromDir, toDir);
}
Quaternion Inv(const Quaternion& rot) {
    return Quaternion::Inverse(rot);
}
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::Lerp(a, b, t);
}
Quaternion UnLerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::LerpUnclamped(a, b, t);
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::Slerp(a, b, t);
}
Quaternion UnSlerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
Quaternion LookRot(const Vector3& fwd) {
    return Quaternion::LookRotation(fwd);
}
Quaternion LookRot(const Vector3& fwd, const Vector3& up) {
    return Quaternion::LookRotation(fwd, up);
}
Quaternion Nor(const Quaternion& q) {
    return q.Normalized();
}
Quaternion Rot(const Quaternion& a, const Quaternion& b, float d) {
    return Quaternion::RotateTowards(a, b, d);
}

} // namespace Q
