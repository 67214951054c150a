/*
 * Blends from a to b by a fraction t along various curves, and recovers the fraction from a value.
 * Lerp, SmoothStep and SuperLerp hold t to its range, while their Unc forms run on past the ends.
 * The sine, cosine and bounce curves take t as given.
 */
#include "toolkit/M.h"

#include <cmath>
#include <vector>

namespace M {

float Lerp(float a, float b, float t) {
    if (t < 0.0f) return a;
    if (t > 1.0f) return b;
    return a + (b - a) * t;
}
float UncLerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// An empty range (a == b) has no fraction; it gives 0 rather than 0 / 0.
float InvLerp(float a, float b, float t) {
    // A descending range swaps the tests: from 10 to 0, a t of 12 lies before the start and gives
    // 0, and -1 gives 1.
    if (a < b) {
        if (t < a) return 0.0f;
        if (t > b) return 1.0f;
    } else {
        if (t < b) return 1.0f;
        if (t > a) return 0.0f;
    }
    return InvUncLerp(a, b, t);
}
float InvUncLerp(float a, float b, float t) {
    return a == b ? 0.0f : (t - a) / (b - a);
}

float SmoothStep(float a, float b, float t) {
    if (t < 0.0f) return a;
    if (t > 1.0f) return b;
    return UncSmoothStep(a, b, t);
}
float UncSmoothStep(float a, float b, float t) {
    return a + (b - a) * (t * t) * (3.0f - 2.0f * t);
}

float SuperLerp(float a, float b, float a2, float b2, float t) {
    // Clamp needs ordered bounds, but the source range may descend.
    return UncSuperLerp(a, b, a2, b2, Clamp(t, Min(a2, b2), Max(a2, b2)));
}
float UncSuperLerp(float a, float b, float a2, float b2, float t) {
    if (a2 == b2) return a; // empty source range: see InvLerp
    return a + (b - a) * (t - a2) / (b2 - a2);
}

float DegLerp(float t, std::span<const float> arr) {
    if (arr.empty()) return 0.0f;
    std::vector<float> v(arr.begin(), arr.end());
    // Each pass blends neighbours and leaves one value fewer: 0, 10, 20 at t = 0.5 become 5, 15,
    // then 10. Going upwards, v[i + 1] is still the old value when it is read.
    for (std::size_t n = v.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i) v[i] = Lerp(v[i], v[i + 1], t);
    return v[0];
}

float Sinerp(float a, float b, float t) {
    return a + (b - a) * std::sin(t * PI / 2.0f);
}
float SinLerp(float a, float b, float t) {
    // Reaches b at t = 0.5 and returns to a at t = 1.
    return a + (b - a) * std::sin(t * PI);
}
float Coserp(float a, float b, float t) {
    return a + (b - a) * (1.0f - std::cos(t * PI / 2.0f));
}

float Berp(float a, float b, float t) {
    // Beyond 1 the power below would have a negative base and give NaN.
    t = Clamp01(t);
    const float k = (t + std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f)) *
                    (1.0f + 1.2f * (1.0f - t));
    return a + (b - a) * k;
}

float Bounce(float a, float b, float t) {
    return a + (b - a) * std::fabs((1.0f - t) * std::sin(6.2831855f * ((t + 1.0f) * (t + 1.0f))));
}

} // namespace M
