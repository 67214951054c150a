#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Angles are in degrees.
//
// A positive rotation about +y turns +z towards +x. Euler angles apply z first, then x, then y
// (q = qy * qx * qz); EulerAngles() reads them back with each angle in [0, 360).
// Equality: a == b when dot(a, b) > 1 - 1e-6 (so q and -q, the same rotation, compare unequal
// the way the dot product says; use Angle() to compare rotations).
//
// Deviation from a plain aggregate: the default constructor gives the identity, not zero, so a
// default-initialised rotation field is a valid rotation.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Index 0..3 is x, y, z, w; any other index throws std::out_of_range.
    float& operator[](int i);
    float operator[](int i) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360); at the poles (x = +-90) z is 0 and y carries the turn.
    Vector3 EulerAngles() const;

    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // Angle in [0, 360] and unit axis; the identity gives angle 0 and axis +x.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    // Rotation whose +z looks along forward and whose +y is as close to up as possible.
    // forward = 0 gives the identity; forward parallel to up gives FromToRotation(+z, forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // Shortest rotation taking direction from onto direction to (identity for a zero input;
    // opposite directions turn 180 degrees about some perpendicular axis).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Conjugate over the squared length: the inverse rotation.
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle between two rotations in degrees: d = min(|dot|, 1); d > 1 - 1e-6 ? 0 : 2 acos(d).
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Normalised linear blend along the shortest path (b negated when dot < 0).
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Spherical blend along the short arc.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Unit length; a (nearly) zero quaternion gives the identity.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }

    // Composition: (a * b) * v rotates by b first, then by a. Inline: these are the hot paths.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates the vector (assumes a unit quaternion).
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    constexpr Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 1.0f - 1e-6f; }
    friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

    // "(x, y, ...)" for logs and test failures.
    friend std::ostream& operator<<(std::ostream& os, const Quaternion& v);
};

} // namespace engine
