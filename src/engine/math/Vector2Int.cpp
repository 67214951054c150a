/*
 * Computes the out-of-line operations of the integer 2D vector. Distance subtracts first and
 * reuses Magnitude, which converts the integer sum of squares to float just for the root. The
 * rounding functions pass each component to Scalar on its own.
 */
#include "engine/math/Vector2Int.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

int& Vector2Int::operator[](int i) {
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2Int index out of range");
    }
}

int Vector2Int::operator[](int i) const {
    // The cast only shares the switch and its range check; the result is a copy, so nothing is
    // written.
    return const_cast<Vector2Int&>(*this)[i];
}

float Vector2Int::Magnitude() const {
    return std::sqrt(static_cast<float>(SqrMagnitude()));
}

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) {
    return (a - b).Magnitude();
}

Vector2Int Vector2Int::FloorToInt(const Vector2& v) {
    return {Scalar::FloorToInt(v.x), Scalar::FloorToInt(v.y)};
}
Vector2Int Vector2Int::CeilToInt(const Vector2& v) {
    return {Scalar::CeilToInt(v.x), Scalar::CeilToInt(v.y)};
}
Vector2Int Vector2Int::RoundToInt(const Vector2& v) {
    return {Scalar::RoundToInt(v.x), Scalar::RoundToInt(v.y)};
}

std::ostream& operator<<(std::ostream& os, const Vector2Int& v) {
    return os << "(" << v.x << ", " << v.y << ")";
}

} // namespace engine
