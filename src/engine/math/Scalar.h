#pragma once

#include <limits>

namespace engine {

// Scalar helpers on 32-bit floats. Angles are in degrees. These are the rules every vector,
// rotation and colour type builds on, so they are exact about clamping and rounding.
struct Scalar {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float, not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }

    // a + (b - a) * clamp01(t); the unclamped form extrapolates.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }

    // t wrapped into [0, length] (clamped, so rounding never leaves the range).
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp between angles the short way round; t clamped.
    static float LerpAngle(float a, float b, float t);
    // Step from current towards target by at most maxDelta, landing exactly on target.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
    static bool Approximately(float a, float b);

    // Round to nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float v);
    static int RoundToInt(float v);
    static float Floor(float v);
    static float Ceil(float v);
    static int FloorToInt(float v);
    static int CeilToInt(float v);
    // +1 for v >= 0 (including 0), -1 below.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    // Hermite ease between from and to, t clamped.
    static float SmoothStep(float from, float to, float t);

    // Critically damped spring towards target. velocity is carried between calls by the caller.
    // dt = 0 leaves current and velocity finite (no division by the step).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                            float maxSpeed = Infinity);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                                 float maxSpeed = Infinity);

    // Smooth 2D gradient noise: the same value for the same point on every run, in [0, 1]
    // (about 0.5 at integer lattice points).
    static float PerlinNoise(float x, float y);
};

} // namespace engine
