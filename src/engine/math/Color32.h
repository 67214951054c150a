#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// A colour of four bytes (textures, vertex colours). Converting from Color clamps each
// channel to [0, 1] and rounds to the nearest byte.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color32(const Color& c);
    operator Color() const;

    static Color32 Lerp(const Color32& x, const Color32& y, float t);
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace engine
