/*
 * Converts colours between four floats and four bytes and blends byte colours, rounding to the
 * nearest byte rather than truncating.
 */
#include "engine/math/Color32.h"

#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float f) {
    // Clamping first keeps the product within 0 to 255, so the narrowing cast cannot wrap; 0.5
    // gives 127.5, stored as 128.
    return static_cast<std::uint8_t>(std::lround(Scalar::Clamp01(f) * 255.0f));
}
} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    t = Scalar::Clamp01(t);
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        // Float arithmetic allows a falling channel: 200 to 100 at t = 0.25 gives 175.
        return static_cast<std::uint8_t>(std::lround(p + (static_cast<float>(q) - p) * t));
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

} // namespace engine
