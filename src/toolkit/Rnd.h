#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "toolkit/EnumValues.h"
#include "toolkit/M.h"

// Random values for game scripts. Every draw comes from the engine's one shared stream
// (engine::Random), so seeding it makes a run repeatable; members that draw several values
// draw them in the order they are listed.
namespace Rnd {

float Val();  // [0, 1]
int ValI();   // 0 or 1
float Val1(); // [-1, 1]
int Val1I();  // -1, 0 or 1
float Sign(); // -1 or 1
bool Bool();
float Ang(); // [0, 360]
float N(float n);
bool P(float p);             // true with probability p
float Rng(float a, float b); // [a, b]
int Rng(int a, int b);       // [a, b)
int RngIn(int a, int b);     // [a, b]
template <class A, class B>
requires M::detail::MixedFloat<A, B>
float Rng(A a, B b) { // mixed int and float ends take the float range
    return Rng(static_cast<float>(a), static_cast<float>(b));
}
int Idx(int n);        // [0, n)
int Idx(int n, int i); // [0, n) other than i (a negative i means n - 1); 0 when n < 2

template <class T> T Select(const T& a, const T& b) {
    return Val() < 0.5f ? a : b;
}
template <class T> T Select(float p, const T& a, const T& b) {
    return Val() < p ? a : b;
}

// Each component between the component-wise minimum and maximum of a and b (x, then y, then z).
engine::Vector3 Pos(const engine::Vector3& a, const engine::Vector3& b);
engine::Quaternion Rot();        // from three random Euler angles (not uniform)
engine::Quaternion RotUniform(); // uniform over all rotations
engine::Vector3 OnUnitSphere();
engine::Vector3 InUnitSphere();
engine::Vector2 InUnitCircle();
engine::Vector2 OnUnitCircle(); // the disc draw normalised; the zero vector for the centre

engine::Color Col();  // r, g, b each Val(), alpha 1
engine::Color ColA(); // random hue, saturation and value, alpha 1
// Hue, saturation, value (and alpha) drawn in the given ranges; missing ranges are [0, 1] and
// a missing alpha is 1 (not drawn).
engine::Color ColHSV(float hMin, float hMax);
engine::Color ColHSV(float hMin, float hMax, float sMin, float sMax);
engine::Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax);
engine::Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin,
                     float aMax);

// One of the enumeration's declared values (see EnumValues), each equally likely.
template <class E> E Enum() {
    static_assert(std::is_enum_v<E>, "Rnd::Enum needs an enumeration");
    const auto& values = EnumValues<E>::values;
    return values[Idx(static_cast<int>(std::size(values)))];
}

// A random element; an empty list has none and gives a default value.
template <class T> T List(const std::vector<T>& lis) {
    if (lis.empty()) return T{};
    return lis[Idx(static_cast<int>(lis.size()))];
}

// n random elements: distinct (by ==) and in random order when the list holds at least n,
// with repetition when it holds fewer; empty for n <= 0. A list with at least n elements but
// fewer than n distinct values cannot give n distinct ones: it is drawn with repetition too.
template <class T> std::vector<T> List(const std::vector<T>& lis, int n) {
    std::vector<T> out;
    if (n <= 0) return out;
    const std::size_t want = static_cast<std::size_t>(n);
    bool distinct = lis.size() >= want;
    if (distinct) {
        std::vector<T> seen;
        for (const T& v : lis) {
            if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
            if (seen.size() >= want) break;
        }
        distinct = seen.size() >= want;
    }
    out.reserve(want);
    while (out.size() < want) {
        T v = List(lis);
        if (!distinct || std::find(out.begin(), out.end(), v) == out.end()) out.push_back(std::move(v));
    }
    return out;
}

} // namespace Rnd
