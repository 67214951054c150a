/*
 * Checks the colour constants against a table of CSS hex values, then the helpers that replace,
 * read, shift and convert colour components. Hue, saturation and value are fractions from 0 to 1,
 * not degrees or percentages. Many checks work by a round trip: a helper builds a colour, RgbHsv
 * reads it back, and the three numbers are compared. Others go straight to ExpectColor, which
 * compares the RGBA channels. Negative arguments mean "keep this component" in the combined
 * setters, so several cases turn on the difference between -1 and 0.
 */
#include "toolkit/Col.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// One table row: the constant under test beside the number it must equal. The name serves both as
// the failure label and as the key for finding a row entered twice.
struct Named {
    const char* name;
    engine::Color c;
    unsigned rgb; // CSS value as 0xRRGGBB
};

// The CSS named colours as the CSS list writes them.
const Named kCss[] = {
    {"aliceBlue", Col::aliceBlue, 0xF0F8FF},
    {"antiqueWhite", Col::antiqueWhite, 0xFAEBD7},
    {"aqua", Col::aqua, 0x00FFFF},
    {"aquamarine", Col::aquamarine, 0x7FFFD4},
    {"azure", Col::azure, 0xF0FFFF},
    {"beige", Col::beige, 0xF5F5DC},
    {"bisque", Col::bisque, 0xFFE4C4},
    {"black", Col::black, 0x000000},
    {"blanchedAlmond", Col::blanchedAlmond, 0xFFEBCD},
    {"blue", Col::blue, 0x0000FF},
    {"blueViolet", Col::blueViolet, 0x8A2BE2},
    {"brown", Col::brown, 0xA52A2A},
    {"burlyWood", Col::burlyWood, 0xDEB887},
    {"cadetBlue", Col::cadetBlue, 0x5F9EA0},
    {"chartreuse", Col::chartreuse, 0x7FFF00},
    {"chocolate", Col::chocolate, 0xD2691E},
    {"coral", Col::coral, 0xFF7F50},
    {"cornflowerBlue", Col::cornflowerBlue, 0x6495ED},
    {"cornsilk", Col::cornsilk, 0xFFF8DC},
    {"crimson", Col::crimson, 0xDC143C},
    {"cyan", Col::cyan, 0x00FFFF},
    {"darkBlue", Col::darkBlue, 0x00008B},
    {"darkCyan", Col::darkCyan, 0x008B8B},
    {"darkGoldenRod", Col::darkGoldenRod, 0xB8860B},
    {"darkGray", Col::darkGray, 0xA9A9A9},
    {"darkGrey", Col::darkGrey, 0xA9A9A9},
    {"darkGreen", Col::darkGreen, 0x006400},
    {"darkKhaki", Col::darkKhaki, 0xBDB76B},
    {"darkMagenta", Col::darkMagenta, 0x8B008B},
    {"darkOliveGreen", Col::darkOliveGreen, 0x556B2F},
    {"darkOrange", Col::darkOrange, 0xFF8C00},
    {"darkOrchid", Col::darkOrchid, 0x9932CC},
    {"darkRed", Col::darkRed, 0x8B0000},
    {"darkSalmon", Col::darkSalmon, 0xE9967A},
    {"darkSeaGreen", Col::darkSeaGreen, 0x8FBC8F},
    {"darkSlateBlue", Col::darkSlateBlue, 0x483D8B},
    {"darkSlateGray", Col::darkSlateGray, 0x2F4F4F},
    {"darkSlateGrey", Col::darkSlateGrey, 0x2F4F4F},
    {"darkTurquoise", Col::darkTurquoise, 0x00CED1},
    {"darkViolet", Col::darkViolet, 0x9400D3},
    {"deepPink", Col::deepPink, 0xFF1493},
    {"deepSkyBlue", Col::deepSkyBlue, 0x00BFFF},
    {"dimGray", Col::dimGray, 0x696969},
    {"dimGrey", Col::dimGrey, 0x696969},
    {"dodgerBlue", Col::dodgerBlue, 0x1E90FF},
    {"fireBrick", Col::fireBrick, 0xB22222},
    {"floralWhite", Col::floralWhite, 0xFFFAF0},
    {"forestGreen", Col::forestGreen, 0x228B22},
    {"fuchsia", Col::fuchsia, 0xFF00FF},
    {"gainsboro", Col::gainsboro, 0xDCDCDC},
    {"ghostWhite", Col::ghostWhite, 0xF8F8FF},
    {"gold", Col::gold, 0xFFD700},
    {"goldenRod", Col::goldenRod, 0xDAA520},
    {"gray", Col::gray, 0x808080},
    {"grey", Col::grey, 0x808080},
    {"green", Col::green, 0x008000},
    {"greenYellow", Col::greenYellow, 0xADFF2F},
    {"honeyDew", Col::honeyDew, 0xF0FFF0},
    {"hotPink", Col::hotPink, 0xFF69B4},
    {"indianRed", Col::indianRed, 0xCD5C5C},
    {"indigo", Col::indigo, 0x4B0082},
    {"ivory", Col::ivory, 0xFFFFF0},
    {"khaki", Col::khaki, 0xF0E68C},
    {"lavender", Col::lavender, 0xE6E6FA},
    {"lavenderBlush", Col::lavenderBlush, 0xFFF0F5},
    {"lawnGreen", Col::lawnGreen, 0x7CFC00},
    {"lemonChiffon", Col::lemonChiffon, 0xFFFACD},
    {"lightBlue", Col::lightBlue, 0xADD8E6},
    {"lightCoral", Col::lightCoral, 0xF08080},
    {"lightCyan", Col::lightCyan, 0xE0FFFF},
    {"lightGoldenRodYellow", Col::lightGoldenRodYellow, 0xFAFAD2},
    {"lightGray", Col::lightGray, 0xD3D3D3},
    {"lightGrey", Col::lightGrey, 0xD3D3D3},
    {"lightGreen", Col::lightGreen, 0x90EE90},
    {"lightPink", Col::lightPink, 0xFFB6C1},
    {"lightSalmon", Col::lightSalmon, 0xFFA07A},
    {"lightSeaGreen", Col::lightSeaGreen, 0x20B2AA},
    {"lightSkyBlue", Col::lightSkyBlue, 0x87CEFA},
    {"lightSlateGray", Col::lightSlateGray, 0x778899},
    {"lightSlateGrey", Col::lightSlateGrey, 0x778899},
    {"lightSteelBlue", Col::lightSteelBlue, 0xB0C4DE},
    {"lightYellow", Col::lightYellow, 0xFFFFE0},
    {"lime", Col::lime, 0x00FF00},
    {"limeGreen", Col::limeGreen, 0x32CD32},
    {"linen", Col::linen, 0xFAF0E6},
    {"magenta", Col::magenta, 0xFF00FF},
    {"maroon", Col::maroon, 0x800000},
    {"mediumAquaMarine", Col::mediumAquaMarine, 0x66CDAA},
    {"mediumBlue", Col::mediumBlue, 0x0000CD},
    {"mediumOrchid", Col::mediumOrchid, 0xBA55D3},
    {"mediumPurple", Col::mediumPurple, 0x9370DB},
    {"mediumSeaGreen", Col::mediumSeaGreen, 0x3CB371},
    {"mediumSlateBlue", Col::mediumSlateBlue, 0x7B68EE},
    {"mediumSpringGreen", Col::mediumSpringGreen, 0x00FA9A},
    {"mediumTurquoise", Col::mediumTurquoise, 0x48D1CC},
    {"mediumVioletRed", Col::mediumVioletRed, 0xC71585},
    {"midnightBlue", Col::midnightBlue, 0x191970},
    {"mintCream", Col::mintCream, 0xF5FFFA},
    {"mistyRose", Col::mistyRose, 0xFFE4E1},
    {"moccasin", Col::moccasin, 0xFFE4B5},
    {"navajoWhite", Col::navajoWhite, 0xFFDEAD},
    {"navy", Col::navy, 0x000080},
    {"oldLace", Col::oldLace, 0xFDF5E6},
    {"olive", Col::olive, 0x808000},
    {"oliveDrab", Col::oliveDrab, 0x6B8E23},
    {"orange", Col::orange, 0xFFA500},
    {"orangeRed", Col::orangeRed, 0xFF4500},
    {"orchid", Col::orchid, 0xDA70D6},
    {"paleGoldenRod", Col::paleGoldenRod, 0xEEE8AA},
    {"paleGreen", Col::paleGreen, 0x98FB98},
    {"paleTurquoise", Col::paleTurquoise, 0xAFEEEE},
    {"paleVioletRed", Col::paleVioletRed, 0xDB7093},
    {"papayaWhip", Col::papayaWhip, 0xFFEFD5},
    {"peachPuff", Col::peachPuff, 0xFFDAB9},
    {"peru", Col::peru, 0xCD853F},
    {"pink", Col::pink, 0xFFC0CB},
    {"plum", Col::plum, 0xDDA0DD},
    {"powderBlue", Col::powderBlue, 0xB0E0E6},
    {"purple", Col::purple, 0x800080},
    {"rebeccaPurple", Col::rebeccaPurple, 0x663399},
    {"red", Col::red, 0xFF0000},
    {"rosyBrown", Col::rosyBrown, 0xBC8F8F},
    {"royalBlue", Col::royalBlue, 0x4169E1},
    {"saddleBrown", Col::saddleBrown, 0x8B4513},
    {"salmon", Col::salmon, 0xFA8072},
    {"sandyBrown", Col::sandyBrown, 0xF4A460},
    {"seaGreen", Col::seaGreen, 0x2E8B57},
    {"seaShell", Col::seaShell, 0xFFF5EE},
    {"sienna", Col::sienna, 0xA0522D},
    {"silver", Col::silver, 0xC0C0C0},
    {"skyBlue", Col::skyBlue, 0x87CEEB},
    {"slateBlue", Col::slateBlue, 0x6A5ACD},
    {"slateGray", Col::slateGray, 0x708090},
    {"slateGrey", Col::slateGrey, 0x708090},
    {"snow", Col::snow, 0xFFFAFA},
    {"springGreen", Col::springGreen, 0x00FF7F},
    {"steelBlue", Col::steelBlue, 0x4682B4},
    {"tan", Col::tan, 0xD2B48C},
    {"teal", Col::teal, 0x008080},
    {"thistle", Col::thistle, 0xD8BFD8},
    {"tomato", Col::tomato, 0xFF6347},
    {"turquoise", Col::turquoise, 0x40E0D0},
    {"violet", Col::violet, 0xEE82EE},
    {"wheat", Col::wheat, 0xF5DEB3},
    {"white", Col::white, 0xFFFFFF},
    {"whiteSmoke", Col::whiteSmoke, 0xF5F5F5},
    {"yellow", Col::yellow, 0xFFFF00},
    {"yellowGreen", Col::yellowGreen, 0x9ACD32},
};

// Walks the table once and compares channels with exact equality, so a constant has to be the
// float quotient of its byte and 255. For blueViolet, 0x8A2BE2 splits into 138, 43 and 226, giving
// 138/255 for red.
TEST(Col, NamedColoursAreTheCssValues) {
    // The count guards against a dropped row. It includes both the gray and grey spellings, so a
    // new alias in the table changes this number.
    EXPECT_EQ(std::size(kCss), 148u);
    std::set<std::string> seen;
    for (const Named& n : kCss) {
        // Insert reports false for a name already present. Only names must be unique, since
        // different names may share a value, as aqua and cyan do.
        EXPECT_TRUE(seen.insert(n.name).second) << n.name;
        EXPECT_EQ(n.c.r, static_cast<float>((n.rgb >> 16) & 0xFF) / 255.0f) << n.name;
        EXPECT_EQ(n.c.g, static_cast<float>((n.rgb >> 8) & 0xFF) / 255.0f) << n.name;
        EXPECT_EQ(n.c.b, static_cast<float>(n.rgb & 0xFF) / 255.0f) << n.name;
        EXPECT_EQ(n.c.a, 1.0f) << n.name;
    }
    EXPECT_EQ(Col::clear.r + Col::clear.g + Col::clear.b + Col::clear.a, 0.0f);
    // The telling ones: CSS green is half green, darkGray is lighter than gray.
    EXPECT_EQ(Col::green.g, 128.0f / 255.0f);
    EXPECT_EQ(Col::lime.g, 1.0f);
    // darkGray is 169/255 and gray is 128/255, so the order is the reverse of what the names
    // suggest.
    EXPECT_GT(Col::darkGray.r, Col::gray.r);
    EXPECT_EQ(Col::aqua, Col::cyan);
    EXPECT_EQ(Col::fuchsia, Col::magenta);
}

// Compares the four channels within 1e-5, because colours that went through HSV arithmetic pick up
// rounding. The checks do not stop at the first mismatch, so one failure shows every wrong
// channel, and the label tells which call produced it.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a, const char* what) {
    EXPECT_NEAR(c.r, r, 1e-5f) << what;
    EXPECT_NEAR(c.g, g, 1e-5f) << what;
    EXPECT_NEAR(c.b, b, 1e-5f) << what;
    EXPECT_NEAR(c.a, a, 1e-5f) << what;
}

// The one-letter setters replace a single channel and leave the other three alone. They do not
// limit the value, so red may become 2.
TEST(Col, ComponentReplacement) {
    ExpectColor(Col::A(Col::red, 0.5f), 1, 0, 0, 0.5f, "A");
    ExpectColor(Col::R(Col::black, 2.0f), 2, 0, 0, 1, "R, no clamping");
    ExpectColor(Col::G(Col::black, 0.25f), 0, 0.25f, 0, 1, "G");
    ExpectColor(Col::B(Col::black, 0.75f), 0, 0, 0.75f, 1, "B");
    const engine::Color c{0.1f, 0.3f, 0.5f, 0.7f};
    // A negative argument keeps the old channel, so only green changes here, from 0.3 to 0.2.
    ExpectColor(Col::Rgba(c, -1, 0.2f, -1, -1), 0.1f, 0.2f, 0.5f, 0.7f, "Rgba green only");
    // Zero is a real value and not a "keep" mark: red, green and blue are cleared, while the
    // omitted alpha stays at 0.7.
    ExpectColor(Col::Rgba(c, 0, 0, 0), 0, 0, 0, 0.7f, "Rgba keeps alpha by default");
    // Any negative number keeps the channel, not just -1, and an explicit alpha of 0 is applied.
    ExpectColor(Col::Rgba(c, -0.5f, -1, 0.9f, 0), 0.1f, 0.3f, 0.9f, 0, "Rgba");
}

// Hue is the usual angle divided by 360: yellow at 60 degrees reads 1/6, blue at 240 reads 2/3.
// Value is the largest channel, so navy reads 128/255. White has no spread between its channels
// and therefore saturation 0.
TEST(Col, ReadsHueSaturationValue) {
    EXPECT_FLOAT_EQ(Col::H(Col::yellow), 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(Col::H(Col::blue), 2.0f / 3.0f);
    EXPECT_EQ(Col::S(Col::white), 0.0f);
    EXPECT_FLOAT_EQ(Col::S(Col::red), 1.0f);
    EXPECT_FLOAT_EQ(Col::V(Col::navy), 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(Col::Hsv(Col::navy, 2), 128.0f / 255.0f);
    // An index beyond 2 yields NaN. NaN compares unequal even to itself, so it has to be tested
    // with isnan.
    EXPECT_TRUE(std::isnan(Col::Hsv(Col::navy, 3)));
    float h, s, v;
    Col::RgbHsv(Col::cyan, h, s, v);
    EXPECT_FLOAT_EQ(h, 0.5f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

// Covers absolute setters and relative shifts. With wrapping, a sum outside the range comes round
// again: 0.8 + 0.3 = 1.1 becomes 0.1. Without it, the sum is held at the limit.
TEST(Col, SetsAndShiftsHsvWithAndWithoutWrapping) {
    const engine::Color hue08 = Col::HsvRgb(0.8f, 1, 1); // (0.8, 0, 1)
    // Saturation 0.75 leaves room to overshoot: adding 0.5 gives 1.25, which is 0.25 when wrapped
    // and 1 when limited.
    const engine::Color sat075 = Col::HsvRgb(0, 0.75f, 1);
    struct S {
        const char* what;
        engine::Color got;
        float h, s, v; // expected HSV of the result
    };
    // The expected numbers are what RgbHsv reads back, not what was passed in. A hue held at 1 is
    // the same red as hue 0 and reads as 0, and greys read hue 0 and saturation 0. In the Hsva row
    // the hue is kept at 0.8, then shifted by 0.3 and wrapped to 0.1. The value 1.5 has no shift,
    // so it is limited to 1 even though wrapping is on; wrapping would have made it 0.5.
    const S cases[] = {
        {"Dh red 0.5 wrap", Col::Dh(Col::red, 0.5f, true), 0.5f, 1, 1},
        {"Dh 0.8 + 0.3 wrap", Col::Dh(hue08, 0.3f, true), 0.1f, 1, 1},
        {"Dh 0.8 + 0.3 clamp", Col::Dh(hue08, 0.3f, false), 0, 1, 1}, // hue 1 is red
        {"Dh -0.9 wrap", Col::Dh(hue08, -0.9f, true), 0.9f, 1, 1},
        {"Ds 0.75 + 0.5 wrap", Col::Ds(sat075, 0.5f, true), 0, 0.25f, 1},
        {"Ds 0.75 + 0.5 clamp", Col::Ds(sat075, 0.5f), 0, 1, 1},
        {"Dv white 0.5 wrap", Col::Dv(Col::white, 0.5f, true), 0, 0, 0.5f},
        {"Dv white -0.25", Col::Dv(Col::white, -0.25f), 0, 0, 0.75f},
        {"V 2 clamps", Col::V(Col::red, 2), 0, 1, 1},
        {"V 0.5", Col::V(Col::red, 0.5f), 0, 1, 0.5f},
        {"H set", Col::H(Col::red, 1.0f / 3.0f), 1.0f / 3.0f, 1, 1},
        {"S set", Col::S(Col::red, 0.5f), 0, 0.5f, 1},
        {"Hsva keeps, shifts, wraps only the shifted", Col::Hsva(hue08, -1, 0.5f, 1.5f, -1, 0.3f, 0, 0, true),
         0.1f, 0.5f, 1},
    };
    for (const S& c : cases) {
        float h, s, v;
        Col::RgbHsv(c.got, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.what;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.what;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.what;
        // These inputs are opaque, so alpha has to come through the HSV round trip unchanged.
        EXPECT_EQ(c.got.a, 1.0f) << c.what;
    }
    // Checks RGB directly. Reading back through RgbHsv alone could hide a mistake that the
    // conversion makes equally in both directions.
    ExpectColor(Col::Dv(Col::white, 0.5f, true), 0.5f, 0.5f, 0.5f, 1, "middle grey");
    ExpectColor(Col::Dh(Col::red, 0.5f, true), 0, 1, 1, 1, "cyan");
    // Alpha follows the same rule as the other components: left out, it keeps 0.3, and a given 0.6
    // replaces it.
    ExpectColor(Col::Hsva(Col::A(Col::red, 0.3f), -1, -1, -1), 1, 0, 0, 0.3f, "alpha kept");
    ExpectColor(Col::Hsva(Col::red, -1, -1, -1, 0.6f), 1, 0, 0, 0.6f, "alpha set");
}

// Hue is taken round the circle, while channels above 1 are cut unless the last argument asks for
// HDR.
TEST(Col, HsvToRgbWrapsHueAndLimitsWithoutHdr) {
    ExpectColor(Col::HsvRgb(1, 1, 1), 1, 0, 0, 1, "hue 1 is red");
    // Adding 1 to -1e-9 rounds to exactly 1 in float, so a wrapped hue can land on 1 itself. That
    // must still come out as red and not fall outside the six colour sectors.
    ExpectColor(Col::HsvRgb(-1e-9f, 1, 0.5f), 0.5f, 0, 0, 1, "hue just below 0 wraps to red");
    ExpectColor(Col::HsvRgb(1.0f / 3.0f, 1, 1), 0, 1, 0, 1, "green");
    // Hue 0.75 times 6 is 4.5, halfway through the sector where blue is largest. Blue is 0.8,
    // green is 0.8 * (1 - 0.5) = 0.4, and red lies midway between them at 0.6.
    ExpectColor(Col::HsvRgb(0.75f, 0.5f, 0.8f), 0.6f, 0.4f, 0.8f, 1, "violet");
    ExpectColor(Col::HsvRgb(0, 0, 2), 1, 1, 1, 1, "limited");
    ExpectColor(Col::HsvRgb(0, 0, 2, true), 2, 2, 2, 1, "hdr");
}

// Def changes the colour in place, and only when it counts as unset, meaning all four channels are
// zero. A black with alpha 0.01 is already a chosen colour and must survive.
TEST(Col, DefaultsFillOnlyTheUnsetColour) {
    engine::Color unset{0, 0, 0, 0};
    Col::Def(unset, Col::blue);
    ExpectColor(unset, 0, 0, 1, 1, "filled");
    engine::Color faint{0, 0, 0, 0.01f};
    Col::Def(faint, Col::blue);
    ExpectColor(faint, 0, 0, 0, 0.01f, "kept");
    engine::Color none{0, 0, 0, 0};
    // The fill is opaque black, so although red, green and blue stay 0, alpha must rise to 1.
    Col::DefBlack(none);
    ExpectColor(none, 0, 0, 0, 1, "black");
}

} // namespace
