/*
 * Holds the non-inline part of Color: channel access by index, conversion between RGB and
 * hue/saturation/value, and text output. The two conversions share one layout, with hue running 0
 * to 1 over six sectors that start at red, so a change to the sector order in one must be matched
 * in the other. Neither carries alpha: RGBToHSV ignores it and HSVToRGB returns 1.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

float& Color::operator[](int i) {
    switch (i) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw std::out_of_range("Color index out of range");
    }
}

float Color::operator[](int i) const {
    // The cast lets this overload reuse the switch and its range check; the channel is only read
    // and returned by value.
    return const_cast<Color&>(*this)[i];
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c{v, v, v, 1.0f};
    if (s > 0.0f) {
        h = h - std::floor(h); // wrap into [0, 1)
        // An infinite or NaN hue is NaN after the wrap, and converting that to int is undefined,
        // so it becomes hue 0.
        float h6 = std::isfinite(h) ? h * 6.0f : 0.0f;
        int sector = static_cast<int>(std::floor(h6));
        if (sector > 5) { // h just below 1 can round up to 6: that is hue 0
            sector = 0;
            h6 = 0.0f;
        }
        // f is the position inside the sector: p is the floor, q falls and t rises as f grows.
        // Example: h = 0.5, s = v = 1 gives h6 = 3, sector 3, f = 0, p = 0, q = 1, so the colour
        // is (0, 1, 1), cyan.
        const float f = h6 - static_cast<float>(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
        case 0:
            c = {v, t, p, 1.0f};
            break;
        case 1:
            c = {q, v, p, 1.0f};
            break;
        case 2:
            c = {p, v, t, 1.0f};
            break;
        case 3:
            c = {p, q, v, 1.0f};
            break;
        case 4:
            c = {t, p, v, 1.0f};
            break;
        default:
            c = {v, p, q, 1.0f};
            break;
        }
    }
    if (!hdr) {
        c.r = Scalar::Clamp01(c.r);
        c.g = Scalar::Clamp01(c.g);
        c.b = Scalar::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float mx = Scalar::Max(c.r, Scalar::Max(c.g, c.b));
    const float mn = Scalar::Min(c.r, Scalar::Min(c.g, c.b));
    const float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // Greys leave here, before the divisions by d below.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (mx == c.r)
        hue = (c.g - c.b) / d;
    else if (mx == c.g)
        hue = 2.0f + (c.b - c.r) / d;
    else
        hue = 4.0f + (c.r - c.g) / d;
    hue /= 6.0f;
    // With red largest and blue above green the hue is negative: (1, 0, 0.5) gives -0.5 / 6 =
    // -0.083, wrapped to 0.917. A tiny negative can round up to exactly 1 here, which the next
    // line turns into 0.
    if (hue < 0.0f) hue += 1.0f;
    if (hue >= 1.0f) hue -= 1.0f;
    h = hue;
}

std::ostream& operator<<(std::ostream& os, const Color& v) {
    return os << "(" << v.r << ", " << v.g << ", " << v.b << ", " << v.a << ")";
}

} // namespace engine
