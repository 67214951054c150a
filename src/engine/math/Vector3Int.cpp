/*
 * Computes the out-of-line operations of the integer 3D vector: checked indexing, float lengths,
 * rounding from Vector3 and text output. Both length functions rest on the integer SqrMagnitude,
 * so its range limits them too.
 */
#include "engine/math/Vector3Int.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

int& Vector3Int::operator[](int i) {
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3Int index out of range");
    }
}

int Vector3Int::operator[](int i) const {
    return const_cast<Vector3Int&>(*this)[i];
}

float Vector3Int::Magnitude() const {
    // (2, 3, 6) sums to 49 and gives 7. Float holds integers exactly up to 16777216, so larger
    // sums may be rounded before the root is taken.
    return std::sqrt(static_cast<float>(SqrMagnitude()));
}

float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) {
    return (a - b).Magnitude();
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    return {Scalar::FloorToInt(v.x), Scalar::FloorToInt(v.y), Scalar::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Scalar::CeilToInt(v.x), Scalar::CeilToInt(v.y), Scalar::CeilToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Scalar::RoundToInt(v.x), Scalar::RoundToInt(v.y), Scalar::RoundToInt(v.z)};
}

std::ostream& operator<<(std::ostream& os, const Vector3Int& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace engine
