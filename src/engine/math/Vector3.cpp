/*
 * Measures, projects, turns and smooths 3D float vectors. Directions are first divided by their
 * length, with tiny lengths caught beforehand, and the turning functions then share RotateAbout
 * and TurnAxis, which expect unit input. Nothing is kept between calls: SmoothDamp carries its
 * motion in the caller's velocity, and OrthoNormalize rewrites the caller's vectors.
 */
#include "engine/math/Vector3.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

float& Vector3::operator[](int i) {
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3 index out of range");
    }
}

float Vector3::operator[](int i) const {
    return const_cast<Vector3&>(*this)[i];
}

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float d = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN, hence the clamp.
    return std::acos(Scalar::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Scalar::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Right to Up is +90 about Forward and -90 about Back, as their cross product is Forward.
    return Angle(from, to) * Scalar::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.SqrMagnitude();
    // For (3, 4, 0) and a limit of 2.5, 25 exceeds 6.25, so the vector is scaled by 2.5 / 5 to
    // (1.5, 2, 0).
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.SqrMagnitude();
    // Squaring would hide a negative step, so its sign is tested first; a negative step moves away
    // from the target. The zero test also keeps the division below from dividing by zero.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d * (maxDistanceDelta / std::sqrt(sq));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sq = onNormal.SqrMagnitude();
    if (sq < 1e-15f) return Zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
}

Vector3 Vector3::AnyPerpendicular(const Vector3& v) {
    // Cross with the axis least aligned with v keeps the result well conditioned.
    Vector3 a{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
    // For Up, x and z tie at 0 and x wins, so the cross product with Right() gives Back().
    Vector3 axis = (a.x <= a.y && a.x <= a.z) ? Right() : (a.y <= a.z ? Up() : Forward());
    Vector3 p = Cross(v, axis).Normalized();
    return p == Zero() ? Right() : p;
}

namespace {

// Rodrigues rotation of v about the unit axis by `angle` radians.
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    // Keeps the part of v along the axis and turns the rest; the axis must have length 1 or the
    // result is distorted. Right turned a quarter about Forward becomes Up.
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Unit axis to turn a towards b (both unit); for opposite directions some perpendicular.
Vector3 TurnAxis(const Vector3& a, const Vector3& b) {
    Vector3 axis = Vector3::Cross(a, b);
    float m = axis.Magnitude();
    // For unit inputs m is the sine of the angle between them, so it also vanishes for opposite
    // directions, where the cross product gives no axis.
    if (m > 1e-6f) return axis / m;
    return Vector3::AnyPerpendicular(a);
}

} // namespace

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-5f || lb < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 da = a / la, db = b / lb;
    float angle = std::acos(Scalar::Clamp(Dot(da, db), -1.0f, 1.0f));
    float len = la + (lb - la) * t;
    // Nearly equal directions leave the turning axis poorly defined, so they are blended directly
    // and brought back to unit length.
    if (angle < 1e-5f) return LerpUnclamped(da, db, t).Normalized() * len;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 this turns 45 degrees and gives length 3.
    return RotateAbout(da, TurnAxis(da, db), angle * t) * len;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Scalar::Clamp01(t));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lc = current.Magnitude(), lt = target.Magnitude();
    if (lc < 1e-5f || lt < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dc = current / lc, dt = target / lt;
    float angle = std::acos(Scalar::Clamp(Dot(dc, dt), -1.0f, 1.0f));
    float len = Scalar::MoveTowards(lc, lt, maxMagnitudeDelta);
    // Taking the target direction exactly when it is within reach prevents overshooting.
    if (angle <= maxRadiansDelta) return dt * len;
    return RotateAbout(dc, TurnAxis(dc, dt), maxRadiansDelta) * len;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& velocity,
                            float smoothTime, float dt, float maxSpeed) {
    const float s = Scalar::Max(0.0001f, smoothTime);
    const float w = 2.0f / s;
    const float x = w * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - targetIn;
    const Vector3 orig = targetIn;
    change = ClampMagnitude(change, maxSpeed * s);
    // Once the offset is limited, the spring pulls towards this nearer point, while orig keeps the
    // real goal for the overshoot test.
    const Vector3 target = current - change;
    const Vector3 tmp = (velocity + change * w) * dt;
    // tmp must be computed before this line because it needs the incoming velocity.
    velocity = (velocity - tmp * w) * e;
    Vector3 out = target + (change + tmp) * e;
    // A positive dot product means the step went past the goal: from 0 towards 10, an out of 11
    // gives 10 * 1. The result then stops on the goal.
    if (Dot(orig - current, out - orig) > 0.0f) {
        out = orig;
        velocity = Zero();
    }
    return out;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.Normalized();
    if (normal == Zero()) normal = Right();
    // The normal must already be unit and non-zero here, since the tangent is made perpendicular
    // to it.
    tangent = ProjectOnPlane(tangent, normal).Normalized();
    if (tangent == Zero()) tangent = AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    binormal = (binormal - Project(binormal, normal) - Project(binormal, tangent)).Normalized();
    // Already unit length, because normal and tangent are unit and perpendicular.
    if (binormal == Zero()) binormal = Cross(normal, tangent);
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace engine
