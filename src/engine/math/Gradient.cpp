/*
 * Samples a colour ramp whose colour and alpha keys are two independent lists. SetKeys sorts both,
 * and Evaluate runs the same search over each list, then joins the results. The mode is read at
 * evaluation, so SetMode takes effect without touching the keys.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Shared evaluation over keys sorted by time; `at` reads a key's value, `mix` blends two.
template <class Key, class Value, class At, class Mix>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, At at, Mix mix) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return at(keys.front());
    if (t >= keys.back().time) return at(keys.back());
    // First key at or after t; the end checks above ensure it has a key before it when t lies
    // between the ends. In Fixed mode, keys at 0, 0.5 and 1 with t = 0.3 give the key at 0.5.
    auto hi =
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float time) { return k.time < time; });
    if (mode == GradientMode::Fixed || hi->time == t) return at(*hi);
    const Key& k0 = *(hi - 1);
    const Key& k1 = *hi;
    const float d = k1.time - k0.time;
    return d > 0.0f ? mix(at(k0), at(k1), (t - k0.time) / d) : at(k1);
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // The generic lambda serves both key types. Keys of equal time keep their given order, and a
    // sample at exactly that time, between the end keys, takes the first of them.
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    Color c = EvaluateKeys(
        colorKeys_, t, mode_, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float s) { return Color::LerpUnclamped(a, b, s); });
    // This overwrites the alpha that came with the colour, so the alpha stored in a colour key
    // never reaches the result.
    c.a = EvaluateKeys(
        alphaKeys_, t, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return a + (b - a) * s; });
    return c;
}

} // namespace engine
