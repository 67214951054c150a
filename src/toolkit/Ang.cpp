#include "toolkit/Ang.h"

#include <cmath>

#include "toolkit/M.h"

namespace {

// Signed difference from c to t, wrapped into (-180, 180].
float Delta(float c, float t) {
    const float r = M::Rep(t - c, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

} // namespace

namespace Ang {

float Rep(float f, float a, bool cw) {
    return cw ? M::Rep(f, a, a + 360.0f) : M::Rep(f, a, a - 360.0f);
}

bool IsNear(float a, float b, bool cw) {
    return std::fabs(a - Rep(b, a, cw)) < 180.0f;
}

bool IsBet(float f, float a, float b) {
    // Measured from a along the short arc towards b. (Comparing the two signed differences
    // with each other, as a shortcut, accepts angles past b and rejects every arc with b < a.)
    const float arc = Delta(a, b);
    const float off = Delta(a, f);
    return arc >= 0.0f ? (off >= 0.0f && off <= arc) : (off <= 0.0f && off >= arc);
}

bool IsBet(float f, float a, float b, bool cw) {
    const bool shorter = IsNear(a, b, cw);
    const bool inside = M::IsBet(Rep(f, a, cw), a, Rep(b, a, cw));
    return shorter ? inside : !inside;
}

float Clamp(float f, float a, float b) {
    const bool near = IsNear(a, b, true);
    const float s = near ? a : b;
    const float e = near ? b : a;
    return M::Clamp(M::Rep(f, s, s + 360.0f), s, M::Rep(e, s, s + 360.0f));
}

float Dis(float a, float b) {
    return Delta(a, b);
}

float Lerp(float a, float b, float t) {
    return a + Delta(a, b) * M::Clamp01(t);
}
float Lerp(float a, float b, float t, bool cw) {
    return M::Lerp(a, Rep(b, a, cw), t);
}

float Move(float a, float b, float d) {
    return M::Move(a, a + Delta(a, b), d);
}
float Move(float a, float b, float d, bool cw) {
    return M::Move(a, Rep(b, a, cw), d);
}

float HeadingOrReal(float ang, bool isHeading) {
    if (isHeading) ang = 540.0f - M::Rep(ang + 90.0f, 0.0f, 360.0f);
    return M::Rep(ang, 0.0f, 360.0f);
}

float LookDown(const engine::Vector3& a, const engine::Vector3& b, bool isHeading) {
    return HeadingOrReal(M::Atan2(b.z - a.z, b.x - a.x), isHeading);
}
float LookForward(const engine::Vector3& a, const engine::Vector3& b, bool isHeading) {
    return HeadingOrReal(M::Atan2(b.y - a.y, b.x - a.x), isHeading);
}

engine::Vector3 V3(float r, float ang) {
    return engine::Vector3{r * M::Cos(ang), 0.0f, r * M::Sin(ang)};
}

} // namespace Ang
