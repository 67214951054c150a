#pragma once

#include <vector>

namespace engine {

// One key of a Curve: a value at a time with the slopes arriving (in) and leaving (out).
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A key-framed curve of cubic Hermite segments. Keys stay sorted by time. Between keys k0 and
// k1, with d = t1 - t0 and s = (t - t0) / d:
//   (2s^3 - 3s^2 + 1) v0 + (s^3 - 2s^2 + s) out0 d + (-2s^3 + 3s^2) v1 + (s^3 - s^2) in1 d.
// Before the first key and after the last the end values hold. No keys evaluate to 0.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    // Flat ends: from (t0, v0) to (t1, v1) with zero tangents, v0 + (v1 - v0)(3s^2 - 2s^3).
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    // The same value everywhere between t0 and t1 (and outside).
    static Curve Constant(float t0, float t1, float value);

    float Evaluate(float t) const;

    // Inserts in time order and returns the new key's index. A key at the time of an existing
    // key replaces it (two values at one time have no meaning for the curve).
    int AddKey(const CurveKey& key);
    // Adds a key with flat (zero) tangents.
    int AddKey(float time, float value) { return AddKey(CurveKey{time, value, 0.0f, 0.0f}); }
    // Removes the key at index; an index out of range is ignored.
    void RemoveKey(int index);
    // Replaces the key at index and re-sorts; returns its new index (-1 when out of range).
    int MoveKey(int index, const CurveKey& key);

    const std::vector<CurveKey>& Keys() const { return keys_; }
    void SetKeys(std::vector<CurveKey> keys);
    int Length() const { return static_cast<int>(keys_.size()); }
    const CurveKey& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<CurveKey> keys_;
};

} // namespace engine
