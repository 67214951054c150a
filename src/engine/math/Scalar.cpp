#include "engine/math/Scalar.h"

#include <cmath>

namespace engine {

float Scalar::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Scalar::PingPong(float t, float length) {
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

float Scalar::DeltaAngle(float current, float target) {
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
    return MoveTowards(current, current + delta, maxDelta);
}

bool Scalar::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// nearbyint uses the default rounding mode, round-half-to-even.
float Scalar::Round(float v) {
    return std::nearbyint(v);
}
int Scalar::RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
float Scalar::Floor(float v) {
    return std::floor(v);
}
float Scalar::Ceil(float v) {
    return std::ceil(v);
}
int Scalar::FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int Scalar::CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

float Scalar::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Scalar::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                         float maxSpeed) {
    const float s = Max(0.0001f, smoothTime);
    const float w = 2.0f / s;
    const float x = w * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float orig = target;
    const float maxChange = maxSpeed * s;
    change = Clamp(change, -maxChange, maxChange);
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

} // namespace engine
