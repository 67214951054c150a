#include "toolkit/M.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace M {

float Sin(float f) { return std::sin(f * DegRad); }
float Cos(float f) { return std::cos(f * DegRad); }
float Tan(float f) { return std::tan(f * DegRad); }
float Csc(float f) { return 1.0f / std::sin(f * DegRad); }
float Sec(float f) { return 1.0f / std::cos(f * DegRad); }
float Cot(float f) { return 1.0f / std::tan(f * DegRad); }
float Asin(float f) { return std::asin(f) * RadDeg; }
float Acos(float f) { return std::acos(f) * RadDeg; }
float Atan(float f) { return std::atan(f) * RadDeg; }
float Acsc(float f) { return std::asin(1.0f / f) * RadDeg; }
float Asec(float f) { return std::acos(1.0f / f) * RadDeg; }
float Acot(float f) { return std::atan(1.0f / f) * RadDeg; }
float Atan2(float y, float x) { return std::atan2(y, x) * RadDeg; }

float RadSin(float f) { return std::sin(f); }
float RadCos(float f) { return std::cos(f); }
float RadTan(float f) { return std::tan(f); }
float RadCsc(float f) { return 1.0f / std::sin(f); }
float RadSec(float f) { return 1.0f / std::cos(f); }
float RadCot(float f) { return 1.0f / std::tan(f); }
float RadAsin(float f) { return std::asin(f); }
float RadAcos(float f) { return std::acos(f); }
float RadAtan(float f) { return std::atan(f); }
float RadAcsc(float f) { return std::asin(1.0f / f); }
float RadAsec(float f) { return std::acos(1.0f / f); }
float RadAcot(float f) { return std::atan(1.0f / f); }
float RadAtan2(float y, float x) { return std::atan2(y, x); }

namespace {

// Gradient noise on the integer lattice: a fixed shuffle of 0..255 picks one of eight gradient
// directions per corner, blended with the quintic fade.
struct Lattice {
    std::array<std::uint8_t, 512> perm{};
    Lattice() {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
        std::uint32_t s = 0x2545F491u; // fixed: the noise field is the same on every run
        for (int i = 255; i > 0; --i) {
            s = s * 1664525u + 1013904223u;
            const int j = static_cast<int>((s >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        for (int i = 0; i < 512; ++i) perm[i] = p[i & 255];
    }
};

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Grad(int hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

} // namespace

float PerlinNoise(float x, float y) {
    static const Lattice lattice;
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = lattice.perm;
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(static_cast<std::int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<std::int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    const int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    const float x1 = UncLerp(Grad(aa, dx, dy), Grad(ba, dx - 1.0f, dy), u);
    const float x2 = UncLerp(Grad(ab, dx, dy - 1.0f), Grad(bb, dx - 1.0f, dy - 1.0f), u);
    // The blend lies in [-1, 1]; shift it to about [0, 1].
    return Clamp01(0.5f + 0.5f * UncLerp(x1, x2, v));
}

} // namespace M
