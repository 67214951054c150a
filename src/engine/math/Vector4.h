/*
 * Provides component-wise arithmetic and blending for 4D float vectors. The binary operators copy
 * their left operand and apply the compound form, and equality is measured through subtraction and
 * SqrMagnitude. No operation treats w specially or divides by it, so a caller using homogeneous
 * points must do that itself.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Scalar.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4-float vector (homogeneous points, shader parameters, matrix rows and columns).
// Equality is approximate: a == b when |a - b|^2 < 1e-10. Conversions to and from the smaller
// vectors are explicit; missing components are 0.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, which in homogeneous coordinates marks a direction that translation leaves
    // alone; a point needs an explicit w of 1.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    explicit constexpr Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr Vector4(const Vector2& v, float z_ = 0.0f, float w_ = 0.0f)
        : x(v.x), y(v.y), z(z_), w(w_) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 PositiveInfinity() {
        return {Scalar::Infinity, Scalar::Infinity, Scalar::Infinity, Scalar::Infinity};
    }
    static constexpr Vector4 NegativeInfinity() {
        return {-Scalar::Infinity, -Scalar::Infinity, -Scalar::Infinity, -Scalar::Infinity};
    }

    // Index 0..3 is x, y, z, w; any other index throws std::out_of_range.
    float& operator[](int i);
    float operator[](int i) const;

    float Magnitude() const;
    // Avoids the square root, so it is usable in constant expressions and suits comparing lengths
    // against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector, or zero when the length is at most 1e-5.
    Vector4 Normalized() const;
    // A vector too short to normalise is overwritten with zero, so its direction is lost.
    void Normalize() { *this = Normalized(); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // There is no zero check here, unlike integer vector division: a zero s yields infinities or
    // NaN under IEEE arithmetic. Normalized tests the length before dividing for this reason.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }
    friend constexpr Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
    friend constexpr Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return a *= s; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return a *= s; }
    friend constexpr Vector4 operator/(Vector4 a, float s) { return a /= s; }
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        // A difference of 0.000009 in one component squares to 8.1e-11 and counts as equal;
        // 0.00002 squares to 4e-10 and does not. The tolerance is absolute and not transitive, so
        // this equality does not suit hashed keys. Infinite components subtract to NaN, so
        // PositiveInfinity() does not compare equal to itself.
        return (a - b).SqrMagnitude() < 1e-10f;
    }
    // Defined as the negation so both operators share one tolerance; a vector containing NaN is
    // therefore unequal even to itself.
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Scalar::Min(a.x, b.x), Scalar::Min(a.y, b.y), Scalar::Min(a.z, b.z), Scalar::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Scalar::Max(a.x, b.x), Scalar::Max(a.y, b.y), Scalar::Max(a.z, b.z), Scalar::Max(a.w, b.w)};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // Limiting t keeps the blend between a and b, up to rounding.
        return LerpUnclamped(a, b, Scalar::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding may leave
        // the result slightly off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static float Distance(const Vector4& a, const Vector4& b);
    // Lands exactly on target once it is within maxDistanceDelta, so repeated calls with a
    // positive step settle there.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Project(const Vector4& v, const Vector4& onNormal);

    // "(x, y, ...)" for logs and test failures.
    friend std::ostream& operator<<(std::ostream& os, const Vector4& v);
};

} // namespace engine
