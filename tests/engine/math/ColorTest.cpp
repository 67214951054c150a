/*
 * Checks colour conversion and arithmetic against values worked out by hand. Table-driven tests
 * run a row of inputs through a conversion and name the row on failure, so one bad row does not
 * hide the rest. Float results go through Near, which allows a small error per component, while
 * byte colours are compared exactly because rounding is part of their contract. Each test builds
 * its own values, so order between them does not matter.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "NearExpect.h"

using engine::Color;
using engine::Color32;

namespace {

TEST(Color, HsvRoundTripOnTheHexcone) {
    struct Case {
        const char* name;
        Color rgb;
        float h, s, v;
    };
    // Muted rose shows the wrap of a negative hue: the largest component is 0.8 and the smallest
    // 0.4, so s = 0.4 / 0.8 = 0.5, and h = (0.4 - 0.6) / 0.4 / 6 = -1/12, which is stored as
    // 11/12. Greys have no hue, and both h and s are expected to be 0.
    const Case cases[] = {
        {"red", Color::Red(), 0, 1, 1},
        {"yellow", Color::Yellow(), 1.0f / 6, 1, 1},
        {"green", Color::Green(), 1.0f / 3, 1, 1},
        {"cyan", Color::Cyan(), 0.5f, 1, 1},
        {"blue", Color::Blue(), 2.0f / 3, 1, 1},
        {"magenta", Color::Magenta(), 5.0f / 6, 1, 1},
        {"white", Color::White(), 0, 0, 1},
        {"black", Color::Black(), 0, 0, 0},
        {"navy", {0, 0, 128 / 255.0f, 1}, 2.0f / 3, 1, 128 / 255.0f},
        {"dark orange", {1, 0.5f, 0, 1}, 1.0f / 12, 1, 1},
        {"muted rose", {0.8f, 0.4f, 0.6f, 1}, 11.0f / 12, 0.5f, 0.8f},
    };
    for (const auto& c : cases) {
        // No expected value is negative, so an output that was left unwritten fails its check.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.name;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.name;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.name;
        // The way back starts from the table's values, not from the h, s and v just computed, so
        // an error in one direction cannot cancel an error in the other.
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.name;
    }
}

TEST(Color, HsvHueWrapsAndHdrIsOptional) {
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::Red()));
    // Only the fraction of the hue counts: 1.5 and -0.5 both land on 0.5, which is cyan.
    EXPECT_TRUE(Near(Color::HSVToRGB(1.5f, 1, 1), Color::Cyan()));
    EXPECT_TRUE(Near(Color::HSVToRGB(-0.5f, 1, 1), Color::Cyan()));
    EXPECT_TRUE(Near(Color::HSVToRGB(0.9999999f, 1, 1), Color::Red(), 1e-3f));
    // A hue a hair below 0 wraps to exactly 1.0f in float: still red, not a sector-6 overflow.
    EXPECT_TRUE(Near(Color::HSVToRGB(-1e-9f, 1, 0.5f, false), {0.5f, 0, 0, 1}));
    // By default a value above 1 is kept; passing false limits it to 1, so 2 becomes plain white.
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2), {2, 2, 2, 1}));
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2, false), Color::White()));
}

TEST(Color, EqualityLerpAndArithmetic) {
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) == Color::Gray());
    // Equality has a small tolerance: 5e-6 in one channel still matches, 0.01 in alpha does not.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f + 5e-6f, 1) == Color::Gray());
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 0.99f) != Color::Gray());
    EXPECT_TRUE(Color::Grey() == Color::Gray());
    EXPECT_TRUE(Color() == Color::Clear());
    EXPECT_EQ(Color(1, 2, 3).a, 1.0f);

    struct Case {
        float t;
        Color expected;
    };
    const Case lerps[] = {{0.5f, {0.5f, 0, 0.5f, 1}}, {2, Color::Blue()}, {-1, Color::Red()}};
    for (const auto& c : lerps)
        EXPECT_TRUE(Near(Color::Lerp(Color::Red(), Color::Blue(), c.t), c.expected)) << c.t;
    // 0 + (0.5 - 0) * 2 = 1 in each colour channel, while alpha stays 1 because both ends have it.
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::Black(), Color::Gray(), 2), Color::White()));

    EXPECT_TRUE(Near(Color(0.5f, 1, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f), {0.25f, 0.5f, 0.2f, 0.5f}));
    // Scaling by a number includes alpha, unlike a brightness change.
    EXPECT_TRUE(Near(Color::White() * 0.5f, {0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(Color::White() / 2.0f + Color(0.1f, 0, 0, 0), {0.6f, 0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-5f);
    EXPECT_NEAR(Color::Red().Grayscale(), 0.299f, 1e-5f);
    // The alpha of 9 must not win: only r, g and b are compared.
    EXPECT_EQ(Color(0.2f, 0.7f, 0.4f, 9).MaxColorComponent(), 0.7f);
    EXPECT_TRUE(Near(Color(engine::Vector4(1, 2, 3, 4)), {1, 2, 3, 4}));
    Color c = Color::Red();
    c[3] = 0.5f;
    EXPECT_EQ(c.a, 0.5f);
    EXPECT_THROW(c[4], std::out_of_range);
}

TEST(Color, Color32ClampsAndRounds) {
    struct Case {
        Color in;
        Color32 out;
    };
    // Channels are limited to 0..1, scaled by 255 and rounded to nearest: 0.25 gives 63.75 and so
    // 64, 1.5 gives 255 and -1 gives 0.
    const Case cases[] = {
        {Color::Red(), {255, 0, 0, 255}},
        {{0.5f, 0.25f, 1.5f, -1}, {128, 64, 255, 0}},
        {{0.1f, 0.9f, 0.0f, 1}, {26, 230, 0, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(Color32(c.in), c.out) << c.in.r;
    const Color back = Color32(51, 102, 153, 255);
    EXPECT_TRUE(Near(back, {0.2f, 0.4f, 0.6f, 1}));
    // Halfway is 127.5, which rounds up to 128; a t of 3 is clamped to the end colour.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(128, 128, 128, 128));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 3.0f), Color32(255, 255, 255, 255));
}

} // namespace
