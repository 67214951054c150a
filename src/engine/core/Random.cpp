#include "engine/core/Random.h"
#include "engine/core/EngineState.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

namespace {

uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

uint32_t Rotl(uint32_t v, int k) {
    return (v << k) | (v >> (32 - k));
}

Random::State StateFromSeed(uint32_t seed) {
    Random::State st{};
    for (uint32_t& w : st.s) w = SplitMix32(seed);
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1; // all-zero never advances
    return st;
}

struct Stream {
    bool seeded = false;
    Random::State st{};
};

Stream& G() {
    return EngineState::Get<Stream>();
}

Random::State& St() {
    Stream& g = G();
    if (!g.seeded) {
        g.st = StateFromSeed(std::random_device{}());
        g.seeded = true;
    }
    return g.st;
}

constexpr float TwoPi = 6.28318530717958647692f;

} // namespace

void Random::Seed(uint32_t seed) {
    G().st = StateFromSeed(seed);
    G().seeded = true;
}

Random::State Random::GetState() {
    return St();
}

void Random::SetState(const State& state) {
    bool zero = (state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0;
    G().st = zero ? StateFromSeed(0) : state;
    G().seeded = true;
}

uint32_t Random::NextUInt() {
    uint32_t* s = St().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::UnitFromBits(uint32_t bits) {
    // Both operands are exact in a float and the division is correctly rounded, so the top
    // value gives exactly 1 and zero exactly 0.
    return float(bits >> 8) / 16777215.0f;
}

float Random::RangeAt(float a, float b, float unit) {
    // This form gives a at 0 and b at 1 exactly, and cannot overflow for finite a, b.
    float v = a * (1.0f - unit) + b * unit;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

float Random::Value() {
    return UnitFromBits(NextUInt());
}

int Random::Range(int a, int b) {
    if (a >= b) return a;
    const uint32_t span = uint32_t(int64_t(b) - int64_t(a));
    // Lemire's multiply-and-reject: exactly uniform without a division in the common case.
    uint64_t m = uint64_t(NextUInt()) * span;
    uint32_t low = uint32_t(m);
    if (low < span) {
        const uint32_t threshold = uint32_t(-span) % span;
        while (low < threshold) {
            m = uint64_t(NextUInt()) * span;
            low = uint32_t(m);
        }
    }
    return int(int64_t(a) + int64_t(m >> 32));
}

float Random::Range(float a, float b) {
    return RangeAt(a, b, Value());
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    // Archimedes: z uniform in [-1, 1] and a uniform longitude give a uniform point.
    float z = Range(-1.0f, 1.0f);
    float phi = TwoPi * Value();
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(phi), r * std::sin(phi), z).Normalized();
}

Quaternion Random::Rotation() {
    // Shoemake's subgroup algorithm: uniform over the unit quaternions.
    float u1 = Value(), u2 = Value(), u3 = Value();
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    Quaternion q(a * std::sin(TwoPi * u2), a * std::cos(TwoPi * u2), b * std::sin(TwoPi * u3),
                 b * std::cos(TwoPi * u3));
    return q.Normalized();
}

} // namespace engine
