/*
 * Gives scripts a palette of compile-time constants and the functions that derive new colours from
 * them. Constants and results are plain engine::Color values with float components, so a named
 * colour can be passed straight into a setter or shift and the result into the next one. The
 * one-letter names are overloaded: with a colour alone they read a hue, saturation or value, and
 * with a second argument they return a changed copy. Negative arguments mean "keep" in Rgba and in
 * the HSV setters, but not in R, G, B and A.
 */
#pragma once

#include "engine/math/Color.h"

// Colours for game scripts: the CSS named colours (plus transparent `clear`) and small pure
// operations that replace one component or read and shift hue, saturation and value.
// HSV components are all in [0, 1]: hue 0 is red, 1/3 green, 2/3 blue, and hue wraps at 1.
namespace Col {

namespace detail {
// A CSS colour from its 8-bit red, green and blue, opaque.
constexpr engine::Color Css(int r, int g, int b) {
    // Each cast comes before the division; in integers every component below 255 would become 0.
    // For example 128 gives about 0.502 and 255 exactly 1. The range is not checked, so 510 would
    // give 2.
    return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, 1.0f};
}
} // namespace detail

// --- named colours (CSS Color Module Level 4), in the order of the CSS list -----------------
inline constexpr engine::Color clear{0.0f, 0.0f, 0.0f, 0.0f}; // transparent black
// Inline constexpr makes each name one object shared by all users and fixed at compile time, so
// other static initialisers can read it in any order.
inline constexpr engine::Color aliceBlue = detail::Css(240, 248, 255);
inline constexpr engine::Color antiqueWhite = detail::Css(250, 235, 215);
// Equal to cyan, so a comparison cannot tell the two names apart.
inline constexpr engine::Color aqua = detail::Css(0, 255, 255);
inline constexpr engine::Color aquamarine = detail::Css(127, 255, 212);
inline constexpr engine::Color azure = detail::Css(240, 255, 255);
inline constexpr engine::Color beige = detail::Css(245, 245, 220);
inline constexpr engine::Color bisque = detail::Css(255, 228, 196);
// Alpha is 1, unlike clear, so Def keeps this colour and replaces clear.
inline constexpr engine::Color black = detail::Css(0, 0, 0);
inline constexpr engine::Color blanchedAlmond = detail::Css(255, 235, 205);
// Hue 2/3 at full saturation and value; navy, darkBlue and mediumBlue share the hue and differ in
// value.
inline constexpr engine::Color blue = detail::Css(0, 0, 255);
inline constexpr engine::Color blueViolet = detail::Css(138, 43, 226);
inline constexpr engine::Color brown = detail::Css(165, 42, 42);
inline constexpr engine::Color burlyWood = detail::Css(222, 184, 135);
inline constexpr engine::Color cadetBlue = detail::Css(95, 158, 160);
// Red is 127/255, just under half, which puts the hue at about 0.25, midway between yellow (1/6)
// and lime (1/3).
inline constexpr engine::Color chartreuse = detail::Css(127, 255, 0);
inline constexpr engine::Color chocolate = detail::Css(210, 105, 30);
inline constexpr engine::Color coral = detail::Css(255, 127, 80);
inline constexpr engine::Color cornflowerBlue = detail::Css(100, 149, 237);
inline constexpr engine::Color cornsilk = detail::Css(255, 248, 220);
inline constexpr engine::Color crimson = detail::Css(220, 20, 60);
// Green and blue are equal and red is 0, which gives hue 1/2.
inline constexpr engine::Color cyan = detail::Css(0, 255, 255);
// Value is 139/255, about 0.545; darkCyan, darkMagenta and darkRed have the same value at other
// hues.
inline constexpr engine::Color darkBlue = detail::Css(0, 0, 139);
inline constexpr engine::Color darkCyan = detail::Css(0, 139, 139);
inline constexpr engine::Color darkGoldenRod = detail::Css(184, 134, 11);
// Lighter than gray despite the name: 169 against 128.
inline constexpr engine::Color darkGray = detail::Css(169, 169, 169);
// Second spelling of darkGray; the two must keep the same numbers.
inline constexpr engine::Color darkGrey = detail::Css(169, 169, 169);
inline constexpr engine::Color darkGreen = detail::Css(0, 100, 0);
inline constexpr engine::Color darkKhaki = detail::Css(189, 183, 107);
inline constexpr engine::Color darkMagenta = detail::Css(139, 0, 139);
inline constexpr engine::Color darkOliveGreen = detail::Css(85, 107, 47);
// Green is 140 against 165 in orange, so the hue is nearer red: about 0.092 against 0.108.
inline constexpr engine::Color darkOrange = detail::Css(255, 140, 0);
inline constexpr engine::Color darkOrchid = detail::Css(153, 50, 204);
inline constexpr engine::Color darkRed = detail::Css(139, 0, 0);
inline constexpr engine::Color darkSalmon = detail::Css(233, 150, 122);
inline constexpr engine::Color darkSeaGreen = detail::Css(143, 188, 143);
inline constexpr engine::Color darkSlateBlue = detail::Css(72, 61, 139);
inline constexpr engine::Color darkSlateGray = detail::Css(47, 79, 79);
inline constexpr engine::Color darkSlateGrey = detail::Css(47, 79, 79);
inline constexpr engine::Color darkTurquoise = detail::Css(0, 206, 209);
inline constexpr engine::Color darkViolet = detail::Css(148, 0, 211);
inline constexpr engine::Color deepPink = detail::Css(255, 20, 147);
inline constexpr engine::Color deepSkyBlue = detail::Css(0, 191, 255);
// The neutral greys from dark to light are dimGray 105, gray 128, darkGray 169, silver 192,
// lightGray 211, gainsboro 220 and whiteSmoke 245.
inline constexpr engine::Color dimGray = detail::Css(105, 105, 105);
inline constexpr engine::Color dimGrey = detail::Css(105, 105, 105);
inline constexpr engine::Color dodgerBlue = detail::Css(30, 144, 255);
inline constexpr engine::Color fireBrick = detail::Css(178, 34, 34);
inline constexpr engine::Color floralWhite = detail::Css(255, 250, 240);
inline constexpr engine::Color forestGreen = detail::Css(34, 139, 34);
// Equal to magenta.
inline constexpr engine::Color fuchsia = detail::Css(255, 0, 255);
inline constexpr engine::Color gainsboro = detail::Css(220, 220, 220);
inline constexpr engine::Color ghostWhite = detail::Css(248, 248, 255);
inline constexpr engine::Color gold = detail::Css(255, 215, 0);
inline constexpr engine::Color goldenRod = detail::Css(218, 165, 32);
// 128/255 is about 0.502, so this is not equal to a grey built from 0.5.
inline constexpr engine::Color gray = detail::Css(128, 128, 128);
inline constexpr engine::Color grey = detail::Css(128, 128, 128);
// Only about half as bright as full green, which is lime: 128 against 255.
inline constexpr engine::Color green = detail::Css(0, 128, 0);
inline constexpr engine::Color greenYellow = detail::Css(173, 255, 47);
inline constexpr engine::Color honeyDew = detail::Css(240, 255, 240);
inline constexpr engine::Color hotPink = detail::Css(255, 105, 180);
inline constexpr engine::Color indianRed = detail::Css(205, 92, 92);
inline constexpr engine::Color indigo = detail::Css(75, 0, 130);
// Only blue falls short of 255, by 15, so the saturation is about 0.06.
inline constexpr engine::Color ivory = detail::Css(255, 255, 240);
inline constexpr engine::Color khaki = detail::Css(240, 230, 140);
inline constexpr engine::Color lavender = detail::Css(230, 230, 250);
inline constexpr engine::Color lavenderBlush = detail::Css(255, 240, 245);
inline constexpr engine::Color lawnGreen = detail::Css(124, 252, 0);
inline constexpr engine::Color lemonChiffon = detail::Css(255, 250, 205);
inline constexpr engine::Color lightBlue = detail::Css(173, 216, 230);
inline constexpr engine::Color lightCoral = detail::Css(240, 128, 128);
inline constexpr engine::Color lightCyan = detail::Css(224, 255, 255);
inline constexpr engine::Color lightGoldenRodYellow = detail::Css(250, 250, 210);
inline constexpr engine::Color lightGray = detail::Css(211, 211, 211);
inline constexpr engine::Color lightGrey = detail::Css(211, 211, 211);
inline constexpr engine::Color lightGreen = detail::Css(144, 238, 144);
inline constexpr engine::Color lightPink = detail::Css(255, 182, 193);
inline constexpr engine::Color lightSalmon = detail::Css(255, 160, 122);
inline constexpr engine::Color lightSeaGreen = detail::Css(32, 178, 170);
// Differs from skyBlue only in blue, 250 against 235.
inline constexpr engine::Color lightSkyBlue = detail::Css(135, 206, 250);
inline constexpr engine::Color lightSlateGray = detail::Css(119, 136, 153);
inline constexpr engine::Color lightSlateGrey = detail::Css(119, 136, 153);
inline constexpr engine::Color lightSteelBlue = detail::Css(176, 196, 222);
inline constexpr engine::Color lightYellow = detail::Css(255, 255, 224);
// Pure green at full value, hue 1/3.
inline constexpr engine::Color lime = detail::Css(0, 255, 0);
inline constexpr engine::Color limeGreen = detail::Css(50, 205, 50);
inline constexpr engine::Color linen = detail::Css(250, 240, 230);
// Red and blue are equal and green is 0, which gives hue 5/6.
inline constexpr engine::Color magenta = detail::Css(255, 0, 255);
// Hue 0 like red, with value 128/255; slightly darker than darkRed at 139.
inline constexpr engine::Color maroon = detail::Css(128, 0, 0);
inline constexpr engine::Color mediumAquaMarine = detail::Css(102, 205, 170);
inline constexpr engine::Color mediumBlue = detail::Css(0, 0, 205);
inline constexpr engine::Color mediumOrchid = detail::Css(186, 85, 211);
inline constexpr engine::Color mediumPurple = detail::Css(147, 112, 219);
inline constexpr engine::Color mediumSeaGreen = detail::Css(60, 179, 113);
inline constexpr engine::Color mediumSlateBlue = detail::Css(123, 104, 238);
inline constexpr engine::Color mediumSpringGreen = detail::Css(0, 250, 154);
inline constexpr engine::Color mediumTurquoise = detail::Css(72, 209, 204);
inline constexpr engine::Color mediumVioletRed = detail::Css(199, 21, 133);
inline constexpr engine::Color midnightBlue = detail::Css(25, 25, 112);
inline constexpr engine::Color mintCream = detail::Css(245, 255, 250);
inline constexpr engine::Color mistyRose = detail::Css(255, 228, 225);
inline constexpr engine::Color moccasin = detail::Css(255, 228, 181);
inline constexpr engine::Color navajoWhite = detail::Css(255, 222, 173);
// Slightly darker than darkBlue: 128 against 139.
inline constexpr engine::Color navy = detail::Css(0, 0, 128);
inline constexpr engine::Color oldLace = detail::Css(253, 245, 230);
// Yellow's hue, 1/6, at about half the value.
inline constexpr engine::Color olive = detail::Css(128, 128, 0);
inline constexpr engine::Color oliveDrab = detail::Css(107, 142, 35);
inline constexpr engine::Color orange = detail::Css(255, 165, 0);
inline constexpr engine::Color orangeRed = detail::Css(255, 69, 0);
inline constexpr engine::Color orchid = detail::Css(218, 112, 214);
inline constexpr engine::Color paleGoldenRod = detail::Css(238, 232, 170);
inline constexpr engine::Color paleGreen = detail::Css(152, 251, 152);
inline constexpr engine::Color paleTurquoise = detail::Css(175, 238, 238);
inline constexpr engine::Color paleVioletRed = detail::Css(219, 112, 147);
inline constexpr engine::Color papayaWhip = detail::Css(255, 239, 213);
inline constexpr engine::Color peachPuff = detail::Css(255, 218, 185);
inline constexpr engine::Color peru = detail::Css(205, 133, 63);
// The hue is about 0.971, close to the wrap point: Dh by 0.05 stops at 1, while with isRep it
// comes round to about 0.021.
inline constexpr engine::Color pink = detail::Css(255, 192, 203);
// Shares hue 5/6 with thistle, violet and magenta; saturation rises from about 0.12 in thistle to
// 0.28 here, 0.45 in violet and 1 in magenta.
inline constexpr engine::Color plum = detail::Css(221, 160, 221);
inline constexpr engine::Color powderBlue = detail::Css(176, 224, 230);
// Magenta's hue at about half the value.
inline constexpr engine::Color purple = detail::Css(128, 0, 128);
// The components come to 0.4, 0.2 and 0.6, up to float rounding.
inline constexpr engine::Color rebeccaPurple = detail::Css(102, 51, 153);
// Hue 0 is the lower end of the scale: Dh by -0.1 leaves it at 0, while with isRep it becomes 0.9.
inline constexpr engine::Color red = detail::Css(255, 0, 0);
inline constexpr engine::Color rosyBrown = detail::Css(188, 143, 143);
inline constexpr engine::Color royalBlue = detail::Css(65, 105, 225);
inline constexpr engine::Color saddleBrown = detail::Css(139, 69, 19);
inline constexpr engine::Color salmon = detail::Css(250, 128, 114);
inline constexpr engine::Color sandyBrown = detail::Css(244, 164, 96);
inline constexpr engine::Color seaGreen = detail::Css(46, 139, 87);
inline constexpr engine::Color seaShell = detail::Css(255, 245, 238);
inline constexpr engine::Color sienna = detail::Css(160, 82, 45);
inline constexpr engine::Color silver = detail::Css(192, 192, 192);
inline constexpr engine::Color skyBlue = detail::Css(135, 206, 235);
inline constexpr engine::Color slateBlue = detail::Css(106, 90, 205);
inline constexpr engine::Color slateGray = detail::Css(112, 128, 144);
inline constexpr engine::Color slateGrey = detail::Css(112, 128, 144);
inline constexpr engine::Color snow = detail::Css(255, 250, 250);
inline constexpr engine::Color springGreen = detail::Css(0, 255, 127);
inline constexpr engine::Color steelBlue = detail::Css(70, 130, 180);
inline constexpr engine::Color tan = detail::Css(210, 180, 140);
// Cyan's hue, 1/2, at about half the value.
inline constexpr engine::Color teal = detail::Css(0, 128, 128);
inline constexpr engine::Color thistle = detail::Css(216, 191, 216);
inline constexpr engine::Color tomato = detail::Css(255, 99, 71);
inline constexpr engine::Color turquoise = detail::Css(64, 224, 208);
inline constexpr engine::Color violet = detail::Css(238, 130, 238);
inline constexpr engine::Color wheat = detail::Css(245, 222, 179);
// Saturation is 0, so setting or shifting the hue leaves it white; raise the saturation as well to
// get a tint.
inline constexpr engine::Color white = detail::Css(255, 255, 255);
inline constexpr engine::Color whiteSmoke = detail::Css(245, 245, 245);
// Red and green are equal and blue is 0, which gives hue 1/6.
inline constexpr engine::Color yellow = detail::Css(255, 255, 0);
inline constexpr engine::Color yellowGreen = detail::Css(154, 205, 50);

// --- component replacement -------------------------------------------------------------------
engine::Color R(engine::Color c, float r); // no clamping
// Works on a copy, as its siblings do, so the result must be used; a value above 1 or below 0 is
// stored as given.
engine::Color G(engine::Color c, float g);
engine::Color B(engine::Color c, float b);
// A(white, 0.5f) is half-transparent white; the colour components are not multiplied by alpha.
engine::Color A(engine::Color c, float a);
// Each component replaced by its argument when that is >= 0; a negative argument keeps it.
engine::Color Rgba(engine::Color c, float r, float g, float b, float a = -1.0f);

// --- hue, saturation, value ------------------------------------------------------------------
float Hsv(engine::Color c, int hsvIdx); // 0 hue, 1 saturation, 2 value; another index gives NaN
// Read through the same conversion as Hsv, so reading several components of one colour is cheaper
// with a single RgbHsv call.
float H(engine::Color c);
float S(engine::Color c);
float V(engine::Color c);
engine::Color H(engine::Color c, float h); // set, clamped to [0, 1]
// A negative s keeps the present saturation instead of clamping to 0; pass 0 itself to get a grey.
engine::Color S(engine::Color c, float s);
engine::Color V(engine::Color c, float v);
// Shifted by a delta: clamped into [0, 1], or wrapped around when isRep.
engine::Color Dh(engine::Color c, float dh, bool isRep = false);
// Saturation 0.9 shifted by 0.2 stops at 1, or wraps to 0.1 with isRep.
engine::Color Ds(engine::Color c, float ds, bool isRep = false);
// To darken, pass a negative dv: value 0.3 shifted by -0.5 stops at 0, or wraps to 0.8 with isRep.
engine::Color Dv(engine::Color c, float dv, bool isRep = false);
// The general form: a negative h, s, v or a keeps c's own; the deltas are added afterwards. Then
// each component is clamped to [0, 1], except that with isRep a component with a non-zero delta
// wraps into [0, 1) instead.
engine::Color Hsva(engine::Color c, float h, float s, float v, float a = -1.0f, float dh = 0.0f,
                   float ds = 0.0f, float dv = 0.0f, bool isRep = false);
// The colour of an HSV triple, alpha 1; without hdr the components are limited to [0, 1].
engine::Color HsvRgb(float h, float s, float v, bool hdr = false);
// Writes all three outputs and reports no alpha, so a caller going back through HsvRgb must
// restore c.a itself.
void RgbHsv(engine::Color c, float& h, float& s, float& v);

// --- defaults --------------------------------------------------------------------------------
// An unset colour is exactly (0, 0, 0, 0); it takes def, anything else stays.
void Def(engine::Color& c, engine::Color def);
// Changes only alpha in effect: (0, 0, 0, 0) becomes (0, 0, 0, 1).
void DefBlack(engine::Color& c);

} // namespace Col
