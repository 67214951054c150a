/*
 * Computes lengths, steps and projections of 4D float vectors, with w counted like the other
 * components. Normalized and Project return zero for tiny inputs instead of dividing by them.
 */
#include "engine/math/Vector4.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

float& Vector4::operator[](int i) {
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
        throw std::out_of_range("Vector4 index out of range");
    }
}

float Vector4::operator[](int i) const {
    return const_cast<Vector4&>(*this)[i];
}

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    float m = Magnitude();
    // A NaN length fails this test too and gives zero.
    return m > 1e-5f ? *this / m : Zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 d = target - current;
    float sq = d.SqrMagnitude();
    // The sign check is needed because squaring a negative step would make it look like a
    // reachable distance.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d * (maxDistanceDelta / std::sqrt(sq));
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    float sq = onNormal.SqrMagnitude();
    if (sq < 1e-15f) return Zero();
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0, 0) onto (2, 0, 0,
    // 0) scales by 6 / 4 and gives (3, 0, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

} // namespace engine
