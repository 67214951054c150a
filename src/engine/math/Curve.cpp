/*
 * Builds, edits and samples a key-framed curve. Construction and the three factories go through
 * SetKeys, which sorts once, while AddKey and MoveKey keep that order by inserting at the right
 * place. Evaluate depends on it, since it finds its segment by binary search.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) {
    SetKeys(std::move(keys));
}

void Curve::SetKeys(std::vector<CurveKey> keys) {
    // A stable sort keeps keys of equal time in the order given. Such duplicates are not merged
    // here, unlike in AddKey; they form a jump, and Evaluate at exactly that time, between the end
    // keys, returns the last one's value.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time have no slope, so 0 avoids the division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

Curve Curve::Constant(float t0, float t1, float value) {
    return Curve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // First key strictly after t; the segment starts at the key before it.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float time, const CurveKey& k) { return time < k.time; });
    const CurveKey& k1 = *hi;
    const CurveKey& k0 = *(hi - 1);
    const float d = k1.time - k0.time;
    if (d <= 0.0f) return k1.value;
    const float s = (t - k0.time) / d;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs 0 to 1, hence the factor d. Example:
    // Linear(0, 0, 2, 4) has slope 2; at t = 1, s = 0.5 and the terms are 0 + 0.5 + 2 - 0.5 = 2.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * k0.outTangent * d +
           (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * k1.inTangent * d;
}

int Curve::AddKey(const CurveKey& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const CurveKey& k, float time) { return k.time < time; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    keys_.erase(keys_.begin() + index);
}

int Curve::MoveKey(int index, const CurveKey& key) {
    if (index < 0 || index >= Length()) return -1;
    // Erasing first stops the key from matching its own old time in AddKey. Moving it onto another
    // key's time replaces that key, so the curve ends up one key shorter.
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

} // namespace engine
