/*
 * Measures, limits, steps, reflects and damps 2D vectors. Lengths are compared as squares where
 * possible, so a root is taken only when a vector has to be rescaled. SmoothDamp follows the
 * scalar version but works on whole vectors, using ClampMagnitude for the speed limit and the
 * caller's velocity as its only state between steps.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

float& Vector2::operator[](int i) {
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2 index out of range");
    }
}

float Vector2::operator[](int i) const {
    return const_cast<Vector2&>(*this)[i];
}

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float d = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors past 1, where acos returns NaN.
    return std::acos(Scalar::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Scalar::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    float cross = from.x * to.y - from.y * to.x;
    // Sign(0) is +1, so exactly opposite vectors give +180; (1, 0) to (0, -1) has cross -1 and
    // gives -90.
    return Angle(from, to) * Scalar::Sign(cross);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sq = v.SqrMagnitude();
    // (3, 4) limited to 2.5 is scaled by 2.5 / 5 to (1.5, 2).
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float sq = d.SqrMagnitude();
    // The zero test protects the division below. The sign test keeps a negative step from passing
    // as its square, so it moves away from the target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d * (maxDistanceDelta / std::sqrt(sq));
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must be unit length: (1, -1) off (0, 1) gives (1, 1).
    return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 const& targetIn, Vector2& velocity,
                            float smoothTime, float dt, float maxSpeed) {
    const float s = Scalar::Max(0.0001f, smoothTime);
    const float w = 2.0f / s;
    const float x = w * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - targetIn;
    const Vector2 orig = targetIn;
    // Limits the length, not each axis, so the direction of travel is kept.
    change = ClampMagnitude(change, maxSpeed * s);
    const Vector2 target = current - change;
    const Vector2 tmp = (velocity + change * w) * dt;
    velocity = (velocity - tmp * w) * e;
    Vector2 out = target + (change + tmp) * e;
    // A positive dot product means the step went past the target along the line of approach, so it
    // stops there.
    if (Dot(orig - current, out - orig) > 0.0f) {
        out = orig;
        velocity = Zero();
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << "(" << v.x << ", " << v.y << ")";
}

} // namespace engine
