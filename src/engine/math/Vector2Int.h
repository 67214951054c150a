#pragma once

#include <iosfwd>

#include <compare>
#include <cstddef>
#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

// A 2-int vector (grid cells, pixel sizes). Equality is exact and vectors order
// lexicographically (x, then y), so they can key ordered and hashed containers.
// Converts implicitly to Vector2.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Index 0 is x, 1 is y; any other index throws std::out_of_range.
    int& operator[](int i);
    int operator[](int i) const;

    float Magnitude() const;
    constexpr int SqrMagnitude() const { return x * x + y * y; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int& operator+=(const Vector2Int& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(const Vector2Int& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2Int& operator*=(int s) {
        x *= s;
        y *= s;
        return *this;
    }
    friend constexpr Vector2Int operator+(Vector2Int a, const Vector2Int& b) { return a += b; }
    friend constexpr Vector2Int operator-(Vector2Int a, const Vector2Int& b) { return a -= b; }
    friend constexpr Vector2Int operator*(Vector2Int a, int s) { return a *= s; }
    friend constexpr Vector2Int operator*(int s, Vector2Int a) { return a *= s; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Truncating division; a component divided by 0 is 0 rather than a crash.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int s) {
        return {s ? a.x / s : 0, s ? a.y / s : 0};
    }
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
    friend constexpr auto operator<=>(const Vector2Int&, const Vector2Int&) = default;

    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return a * b; }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // Each component clamped between the components of lo and hi.
    constexpr Vector2Int Clamped(const Vector2Int& lo, const Vector2Int& hi) const {
        return Max(lo, Min(hi, *this));
    }
    static float Distance(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);
    // Halves to even, like Scalar::RoundToInt.
    static Vector2Int RoundToInt(const Vector2& v);

    // "(x, y, ...)" for logs and test failures.
    friend std::ostream& operator<<(std::ostream& os, const Vector2Int& v);
};

} // namespace engine

template <> struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
