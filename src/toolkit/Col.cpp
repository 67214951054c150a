/*
 * Makes changed copies of colours, either by plain channel or by a round trip through hue,
 * saturation and value. The hue, saturation and value setters and shifts all go through Hsva,
 * which splits the colour, replaces or shifts components, fits them to 0..1 and rebuilds it. The
 * Def functions instead fill in an unset colour in place.
 */
#include "toolkit/Col.h"

#include <cmath>

#include "toolkit/M.h"

namespace Col {

engine::Color R(engine::Color c, float r) {
    c.r = r;
    return c;
}
engine::Color G(engine::Color c, float g) {
    c.g = g;
    return c;
}
engine::Color B(engine::Color c, float b) {
    c.b = b;
    return c;
}
engine::Color A(engine::Color c, float a) {
    c.a = a;
    return c;
}
engine::Color Rgba(engine::Color c, float r, float g, float b, float a) {
    // Zero is a real value to set; only a negative argument keeps the channel.
    if (r >= 0.0f) c.r = r;
    if (g >= 0.0f) c.g = g;
    if (b >= 0.0f) c.b = b;
    if (a >= 0.0f) c.a = a;
    return c;
}

float Hsv(engine::Color c, int hsvIdx) {
    float hsv[3];
    RgbHsv(c, hsv[0], hsv[1], hsv[2]);
    // An index outside 0..2 gives NaN instead of reading past the array.
    return hsvIdx >= 0 && hsvIdx < 3 ? hsv[hsvIdx] : M::NaN;
}
float H(engine::Color c) {
    return Hsv(c, 0);
}
float S(engine::Color c) {
    return Hsv(c, 1);
}
float V(engine::Color c) {
    return Hsv(c, 2);
}
engine::Color H(engine::Color c, float h) {
    return Hsva(c, h, -1.0f, -1.0f, -1.0f);
}
engine::Color S(engine::Color c, float s) {
    return Hsva(c, -1.0f, s, -1.0f, -1.0f);
}
engine::Color V(engine::Color c, float v) {
    return Hsva(c, -1.0f, -1.0f, v, -1.0f);
}
engine::Color Dh(engine::Color c, float dh, bool isRep) {
    return Hsva(c, -1.0f, -1.0f, -1.0f, -1.0f, dh, 0.0f, 0.0f, isRep);
}
engine::Color Ds(engine::Color c, float ds, bool isRep) {
    return Hsva(c, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f, ds, 0.0f, isRep);
}
engine::Color Dv(engine::Color c, float dv, bool isRep) {
    return Hsva(c, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f, 0.0f, dv, isRep);
}

namespace {
// With isRep a shifted component goes round the scale; an unshifted one is only clamped.
float Fit(float x, float delta, bool isRep) {
    // With isRep, 0.9 shifted by 0.2 wraps to 0.1; without it, the sum clamps to 1.
    if (isRep && !M::Apx(delta, 0.0f)) return M::Rep(x, 1.0f);
    return M::Clamp01(x);
}
} // namespace

engine::Color Hsva(engine::Color c, float h, float s, float v, float a, float dh, float ds, float dv,
                   bool isRep) {
    float ch, cs, cv;
    RgbHsv(c, ch, cs, cv);
    const float x = Fit((h >= 0.0f ? h : ch) + dh, dh, isRep);
    const float y = Fit((s >= 0.0f ? s : cs) + ds, ds, isRep);
    const float z = Fit((v >= 0.0f ? v : cv) + dv, dv, isRep);
    engine::Color out = HsvRgb(x, y, z, false);
    // The HSV conversion takes no alpha, so it is restored here from a or c.
    out.a = a >= 0.0f ? a : c.a;
    return out;
}

engine::Color HsvRgb(float h, float s, float v, bool hdr) {
    return engine::Color::HSVToRGB(h, s, v, hdr);
}

void RgbHsv(engine::Color c, float& h, float& s, float& v) {
    engine::Color::RGBToHSV(c, h, s, v);
}

void Def(engine::Color& c, engine::Color def) {
    // All four channels must be exactly 0 to count as unset, so opaque black is kept.
    if (c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f) c = def;
}
void DefBlack(engine::Color& c) {
    Def(c, black);
}

} // namespace Col
