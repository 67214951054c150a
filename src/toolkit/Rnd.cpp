/*
 * Turns draws from the engine's random stream into numbers, choices, vectors, rotations and
 * colours. Most scalar helpers scale or compare one Val() draw, and the vector and colour helpers
 * are built from those scalars. The shorter ColHSV overloads pass default ranges on to longer
 * ones, until the six-argument form draws the components. Adding, removing or reordering a draw
 * shifts the results of the draws that follow it under the same seed.
 */
#include "toolkit/Rnd.h"

#include <climits>

#include "engine/core/Random.h"
#include "toolkit/Col.h"
#include "toolkit/M.h"

using engine::Random;

namespace Rnd {

float Val() {
    return Random::Value();
}
int ValI() {
    return Random::Range(0, 2);
}
float Val1() {
    return Random::Range(-1.0f, 1.0f);
}
int Val1I() {
    return Random::Range(-1, 2);
}
float Sign() {
    return Val() < 0.5f ? -1.0f : 1.0f;
}
bool Bool() {
    return Val() < 0.5f;
}
float Ang() {
    return Val() * 360.0f;
}
float N(float n) {
    return Val() * n;
}
bool P(float p) {
    return Val() < p;
}
float Rng(float a, float b) {
    return Random::Range(a, b);
}
int Rng(int a, int b) {
    return Random::Range(a, b);
}
int RngIn(int a, int b) {
    // b + 1 brings b into the half-open integer range: RngIn(1, 6) asks for Range(1, 7). INT_MAX
    // is passed unchanged because adding 1 would overflow.
    return Random::Range(a, b < INT_MAX ? b + 1 : b);
}
int Idx(int n) {
    return Random::Range(0, n);
}
int Idx(int n, int i) {
    // With fewer than two indices there may be no other one to find, and the loop below would not
    // end.
    if (n < 2) return 0;
    // For n = 4 and i = -1, j is 3, so the loop redraws until it gets 0, 1 or 2. The number of
    // draws taken therefore varies.
    const int j = i < 0 ? n - 1 : i;
    int k;
    do k = Idx(n);
    while (k == j);
    return k;
}

engine::Vector3 Pos(const engine::Vector3& a, const engine::Vector3& b) {
    const float x = Rng(M::Min(a.x, b.x), M::Max(a.x, b.x));
    const float y = Rng(M::Min(a.y, b.y), M::Max(a.y, b.y));
    const float z = Rng(M::Min(a.z, b.z), M::Max(a.z, b.z));
    return engine::Vector3{x, y, z};
}

engine::Quaternion Rot() {
    // Named locals fix the draw order; C++ leaves the evaluation order of function arguments
    // unspecified.
    const float x = Ang();
    const float y = Ang();
    const float z = Ang();
    return engine::Quaternion::Euler(x, y, z);
}
engine::Quaternion RotUniform() {
    return Random::Rotation();
}
engine::Vector3 OnUnitSphere() {
    return Random::OnUnitSphere();
}
engine::Vector3 InUnitSphere() {
    return Random::InsideUnitSphere();
}
engine::Vector2 InUnitCircle() {
    return Random::InsideUnitCircle();
}
engine::Vector2 OnUnitCircle() {
    return InUnitCircle().Normalized();
}

engine::Color Col() {
    const float r = Val();
    const float g = Val();
    const float b = Val();
    return engine::Color{r, g, b, 1.0f};
}
engine::Color ColA() {
    return ColHSV(0.0f, 1.0f);
}
engine::Color ColHSV(float hMin, float hMax) {
    return ColHSV(hMin, hMax, 0.0f, 1.0f);
}
engine::Color ColHSV(float hMin, float hMax, float sMin, float sMax) {
    return ColHSV(hMin, hMax, sMin, sMax, 0.0f, 1.0f);
}
engine::Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax) {
    const float h = Rng(hMin, hMax);
    const float s = Rng(sMin, sMax);
    const float v = Rng(vMin, vMax);
    // The leading :: is needed because the function Rnd::Col hides the namespace Col here.
    return ::Col::HsvRgb(h, s, v);
}
engine::Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin,
                     float aMax) {
    engine::Color c = ColHSV(hMin, hMax, sMin, sMax, vMin, vMax);
    // Alpha is drawn last, so h, s and v match the six-argument overload from the same stream
    // state.
    c.a = Rng(aMin, aMax);
    return c;
}

} // namespace Rnd
