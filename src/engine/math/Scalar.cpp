/*
 * Wraps, steps, rounds, eases and damps floats, and generates repeatable 2D noise. Repeat is the
 * base of the angle functions: DeltaAngle uses it to find the short way round, and the other angle
 * functions add that difference to the current angle and go on linearly, so their results can
 * leave [0, 360). The damping functions keep no state of their own; the caller passes the same
 * velocity variable back on each step. PerlinNoise hashes lattice corners through a table built on
 * first use.
 */
#include "engine/math/Scalar.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

float Scalar::Repeat(float t, float length) {
    // Repeat(-30, 360) is -30 + 360 = 330. length must be positive: 0 makes the result NaN, which
    // Clamp lets through.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Scalar::PingPong(float t, float length) {
    // One cycle is twice the length: for t = 7 and length 5, 5 - |7 - 5| = 3.
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

float Scalar::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float r = Repeat(target - current, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

float Scalar::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Scalar::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Scalar::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The step runs on unwrapped angles: 350 towards 20 by 15 heads for 380 and returns 365.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Scalar::Approximately(float a, float b) {
    // The tolerance grows with the inputs, about 1 at a million. The Epsilon term lets 0 match 0,
    // since the comparison is strict.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// nearbyint uses the default rounding mode, round-half-to-even.
float Scalar::Round(float v) {
    return std::nearbyint(v);
}
int Scalar::RoundToInt(float v) {
    // The rounded value must fit in an int, as in FloorToInt and CeilToInt; converting NaN or
    // anything larger is undefined.
    return static_cast<int>(std::nearbyint(v));
}
float Scalar::Floor(float v) {
    return std::floor(v);
}
float Scalar::Ceil(float v) {
    return std::ceil(v);
}
int Scalar::FloorToInt(float v) {
    // floor comes before the cast because the cast alone truncates: -0.5 must give -1, not 0.
    return static_cast<int>(std::floor(v));
}
int Scalar::CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

float Scalar::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends; t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Scalar::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                         float maxSpeed) {
    const float s = Max(0.0001f, smoothTime);
    const float w = 2.0f / s;
    const float x = w * dt;
    // Approximates exp(-x), the decay over this step: x = 0.2 gives 0.819. The denominator stays
    // at 1 or more for dt >= 0, so long steps remain stable.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float orig = target;
    const float maxChange = maxSpeed * s;
    change = Clamp(change, -maxChange, maxChange);
    // Limiting the distance limits the speed: the spring pulls towards this nearer point, while
    // orig keeps the real target for the overshoot test.
    target = current - change;
    const float tmp = (velocity + w * change) * dt;
    velocity = (velocity - w * tmp) * e;
    float out = target + (change + tmp) * e;
    if ((orig - current > 0.0f) == (out > orig)) {
        out = orig;
        // Arrived (or overshot): the speed that would land exactly; nothing to divide by at dt = 0.
        velocity = dt > 0.0f ? (out - orig) / dt : 0.0f;
    }
    return out;
}

float Scalar::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                              float maxSpeed) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, dt, maxSpeed);
}

namespace {

// A fixed shuffle of 0..255 (repeated to 512 so lookups need no wrap), built once from a
// constant seed so noise is identical on every run and platform.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            // Uses the higher bits because the low bits of such a generator repeat after short
            // cycles. The order of the draws and the constants fix the table, so changing either
            // changes all noise.
            const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
        return p;
    }();
    return table;
}

float Fade(float t) {
    // Slope and curvature are 0 at t = 0 and 1, so neighbouring cells join without visible
    // creases.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the lattice gradient chosen by `hash` with the offset (x, y).
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float Scalar::PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask also wraps negative cells, -1 to 255, so the pattern repeats every 256 units and
    // continues across zero.
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    // The highest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    const int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    // Each corner's gradient is dotted with the offset from that corner, then blended along x and
    // finally along y.
    const float x0 = LerpUnclamped(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u);
    const float x1 = LerpUnclamped(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u);
    return Clamp01(0.5f + 0.5f * LerpUnclamped(x0, x1, v));
}

} // namespace engine
