/*
 * Builds rotations from an axis and angle, Euler angles or directions, reads angles back out, and
 * blends between rotations. The builders that take directions normalise them first and fall back
 * to the identity when there is no direction to work from. The blends form a chain: RotateTowards
 * turns a limit in degrees into a fraction for SlerpUnclamped, which hands nearly equal inputs to
 * LerpUnclamped, which ends in Normalized. Euler and EulerAngles must keep the same axis order,
 * since the matrix entries in the second follow from the product in the first.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

// Wraps degrees into [0, 360): repeat can return 360 itself for tiny negative inputs.
float Wrap360(float deg) {
    // floor wraps negative angles upwards, where a truncating remainder would leave them negative:
    // -30 gives -30 + 360 = 330.
    float r = deg - std::floor(deg / 360.0f) * 360.0f;
    if (r >= 360.0f || r < 0.0f) r = 0.0f;
    return r == 0.0f ? 0.0f : r; // no -0
}

// Rotation of the orthonormal basis with columns (x, y, z).
Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
    const float m00 = x.x, m10 = x.y, m20 = x.z;
    const float m01 = y.x, m11 = y.y, m21 = y.z;
    const float m02 = z.x, m12 = z.y, m22 = z.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component whose size is at least 0.5, so s is at least 2
    // and the divisions stay accurate. A half turn about +y has diagonal (-1, 1, -1) and trace -1,
    // takes the m11 branch with s = 4 and gives (0, 1, 0, 0).
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

} // namespace

float& Quaternion::operator[](int i) {
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::out_of_range("Quaternion index out of range");
    }
}

float Quaternion::operator[](int i) const {
    // The cast only lets the switch above be reused; nothing is written through it.
    return const_cast<Quaternion&>(*this)[i];
}

// Stores half the angle, because rotating a vector applies the quaternion on both sides: 90
// degrees about +y gives (0, 0.7071, 0, 0.7071). A zero axis gives the identity whatever the
// angle.
Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    float h = angleDeg * Scalar::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = Normalized();
    // Rounding can leave w just outside [-1, 1], where acos returns NaN and the root below gets a
    // negative argument.
    float w_ = Scalar::Clamp(q.w, -1.0f, 1.0f);
    angleDeg = 2.0f * std::acos(w_) * Scalar::Rad2Deg;
    float s = std::sqrt(1.0f - w_ * w_);
    // s is the sine of the half angle, so near 0 the vector part is too short to give an axis.
    // Near w = -1 the angle is a full turn, which Wrap360 brings back to the start of the range.
    if (s < 1e-6f) {
        axis = Vector3::Right();
        angleDeg = Wrap360(angleDeg);
    } else {
        axis = Vector3{q.x, q.y, q.z} / s;
    }
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    const float hx = ex * Scalar::Deg2Rad * 0.5f, hy = ey * Scalar::Deg2Rad * 0.5f,
                hz = ez * Scalar::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first. A different order here would also need different matrix
    // entries in EulerAngles.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // The matrix formulas below hold only for unit length.
    const Quaternion q = Normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz. m12 = -sin x, and the length of
    // (m02, m22) is cos x: atan2 keeps x accurate close to the poles, where asin loses digits.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.z * q.w);
    const float m02 = 2.0f * (q.x * q.z + q.y * q.w);
    const float m10 = 2.0f * (q.x * q.y + q.z * q.w);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.x * q.w);
    const float m20 = 2.0f * (q.x * q.z - q.y * q.w);
    const float m21 = 2.0f * (q.y * q.z + q.x * q.w);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float cosX = std::sqrt(m02 * m02 + m22 * m22);
    // cosX is never negative, so x comes out between -90 and 90 before wrapping; a pitch of -30 is
    // returned as 330.
    const float ax = std::atan2(-m12, cosX);
    // (m10, m11) = cos x (sin z, cos z); straight up or down z and y share one axis, so z is 0.
    const float az = cosX < 1e-6f ? 0.0f : std::atan2(m10, m11);
    // y from R * Rz(-z) = Ry * Rx, whose first column (cos y, 0, -sin y) has unit length at
    // any x; this keeps y consistent with the z just chosen, even near the poles.
    const float cz = std::cos(az), sz = std::sin(az);
    const float ay = std::atan2(-(cz * m20 - sz * m21), cz * m00 - sz * m01);
    return {Wrap360(ax * Scalar::Rad2Deg), Wrap360(ay * Scalar::Rad2Deg), Wrap360(az * Scalar::Rad2Deg)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized(), b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // The cross product vanishes for opposite directions and gives no axis, so any
        // perpendicular one serves. w = 0 is the cosine of the 90 degree half angle.
        const Vector3 axis = Vector3::AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // The cross product has length sin(angle) and w is 1 + cos(angle); their ratio is the tangent
    // of the half angle, so normalising gives the rotation without any trigonometry. From +x to
    // +y: (0, 0, 1, 1) becomes (0, 0, 0.7071, 0.7071), 90 degrees about z.
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero()) return Identity();
    const Vector3 x = Vector3::Cross(up, z).Normalized();
    if (x == Vector3::Zero()) return FromToRotation(Vector3::Forward(), z);
    // z and x are unit length and perpendicular, so y needs no normalising.
    const Vector3 y = Vector3::Cross(z, x);
    return FromBasis(x, y, z);
}

// Dividing by the squared length makes q times its inverse the identity for unnormalised input
// too: w = 2 alone gives n = 4 and w = 0.5.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n <= 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = Scalar::Min(std::fabs(Dot(a, b)), 1.0f);
    // Angles under about 0.16 degrees come out as exactly 0, which RotateTowards tests for.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Scalar::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation, and flipping b avoids the long way round. At t = 1 the
    // result may therefore be -b, which operator== calls different from b.
    const float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                      a.w + (s * b.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Scalar::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return LerpUnclamped(a, b, t); // nearly equal: lerp is exact enough and stable
    // theta is the angle between the quaternions, half the turn between the rotations. After the
    // sign flip and the cutoff above it lies between about 0.03 and pi/2, so sinTheta is never
    // near 0. For rotations 90 degrees apart and t = 0.5, both weights are 0.3827 / 0.7071 =
    // 0.541.
    const float theta = std::acos(Scalar::Min(d, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Scalar::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by 0 below and lands exactly on the target.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot; a
    // negative limit gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Scalar::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-6f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

std::ostream& operator<<(std::ostream& os, const Quaternion& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

} // namespace engine
