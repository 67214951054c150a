/*
 * Provides exact integer arithmetic on 3D lattice points, mostly usable at compile time. The
 * binary operators build on the compound ones, and the named helpers build on the operators or on
 * each other. Comparison and the std::hash specialisation at the end read the same three fields,
 * which is what lets a point serve as a container key.
 */
#pragma once

#include <iosfwd>

#include <compare>
#include <cstddef>
#include <functional>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 3-int vector (lattice points). Equality is exact and vectors order lexicographically
// (x, y, z), so they can key ordered and hashed containers. Converts implicitly to Vector3;
// to and from Vector2Int explicitly (z = 0 / z dropped).
struct Vector3Int {
    // Declaration order matters: the defaulted comparisons go through the fields from top to
    // bottom.
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    explicit constexpr Vector3Int(const Vector2Int& v, int z_ = 0) : x(v.x), y(v.y), z(z_) {}
    explicit constexpr operator Vector2Int() const { return {x, y}; }
    // Float represents integers exactly only up to 16777216 in magnitude, so larger coordinates
    // may be rounded here.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // Index 0..2 is x, y, z; any other index throws std::out_of_range.
    int& operator[](int i);
    int operator[](int i) const;

    float Magnitude() const;
    // The sum must fit in an int. That holds whenever no component exceeds 26754 in magnitude,
    // since three such squares stay below 2147483647.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int& operator+=(const Vector3Int& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(const Vector3Int& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3Int& operator*=(int s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // The left operand is taken by value, so the compound operator changes a copy and the caller's
    // vector stays as it was.
    friend constexpr Vector3Int operator+(Vector3Int a, const Vector3Int& b) { return a += b; }
    friend constexpr Vector3Int operator-(Vector3Int a, const Vector3Int& b) { return a -= b; }
    friend constexpr Vector3Int operator*(Vector3Int a, int s) { return a *= s; }
    friend constexpr Vector3Int operator*(int s, Vector3Int a) { return a *= s; }
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Truncating division; a component divided by 0 is 0 rather than a crash.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int s) {
        // s is tested before each division because integer division by zero is undefined. (-7, 7,
        // 1) / 2 gives (-3, 3, 0), rounding towards zero.
        return {s ? a.x / s : 0, s ? a.y / s : 0, s ? a.z / s : 0};
    }
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
    // Orders (1, 9, 0) before (2, 0, 0), since y and z count only when the earlier components tie.
    friend constexpr auto operator<=>(const Vector3Int&, const Vector3Int&) = default;

    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return a * b; }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    constexpr Vector3Int Clamped(const Vector3Int& lo, const Vector3Int& hi) const {
        // An x of 12 with bounds 0 and 9 becomes 9. Max is applied last, so if a lower bound
        // exceeds its upper one, the lower bound wins.
        return Max(lo, Min(hi, *this));
    }
    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);
    // Halves to even, like Scalar::RoundToInt.
    static Vector3Int RoundToInt(const Vector3& v);

    // "(x, y, ...)" for logs and test failures.
    friend std::ostream& operator<<(std::ostream& os, const Vector3Int& v);
};

} // namespace engine

template <> struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>()(v.x);
        // Multiplication binds tighter than ^, so the running hash is scaled before the next
        // component is mixed in. This makes position matter, so swapping two components usually
        // changes the hash. Unsigned overflow simply wraps. A field added to equality may be left
        // out here, but equal vectors must still hash alike.
        h = h * 1000003u ^ std::hash<int>()(v.y);
        return h * 1000003u ^ std::hash<int>()(v.z);
    }
};
