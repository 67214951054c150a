/*
 * Checks values interpolated over time: Hermite curves of keys with slopes, and gradients with
 * separate colour and alpha keys. Both keep their keys sorted by time, find the pair around the
 * requested time and blend between them, holding the end values outside the keyed range. The
 * editing test is one sequence on a single curve, so each expected index depends on the calls
 * before it.
 */
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "NearExpect.h"

using engine::Color;
using engine::Curve;
using engine::CurveKey;
using engine::Gradient;
using engine::GradientMode;

namespace {

TEST(Curve, EvaluatesHermiteSegmentsAndHoldsEnds) {
    // Two keys over [1, 3] with slopes 2 out of the first and -1 into the second.
    const Curve c({{1, 0, 0, 2}, {3, 4, -1, 0}});
    struct Case {
        float t, expected;
    };
    // At s = 0.5, d = 2: 0.5*0 + 0.125*2*2 + 0.5*4 + (-0.125)*(-1)*2 = 2.75.
    const Case cases[] = {{-5, 0}, {1, 0}, {2, 2.75f}, {3, 4}, {10, 4}};
    for (const auto& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-5f) << k.t;
}

TEST(Curve, EaseInOutAndLinear) {
    const Curve ease = Curve::EaseInOut(0, 2, 1, 6);
    // The line spans 2 time units and the ease only 1, so the same s is a different fraction of
    // each.
    const Curve line = Curve::Linear(0, 2, 2, 6);
    struct Case {
        float s, ease, line;
    };
    // At 0.25 the ease has covered 3 * 0.0625 - 2 * 0.015625 = 0.15625 of its rise of 4, while the
    // line is an eighth of the way: 2 + 4 * 0.125 = 2.5.
    const Case cases[] = {{0, 2, 2}, {0.25f, 2 + 4 * 0.15625f, 2.5f}, {0.5f, 4, 3}, {1, 6, 4}, {-1, 2, 2},
                          {3, 6, 6}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ease.Evaluate(c.s), c.ease, 1e-5f) << c.s;
        EXPECT_NEAR(line.Evaluate(c.s), c.line, 1e-5f) << c.s;
    }
    EXPECT_FLOAT_EQ(Curve::Linear(1, 3, 1, 5).Evaluate(1), 3.0f); // zero-length: no division
    EXPECT_FLOAT_EQ(Curve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f);
}

TEST(Curve, KeysStaySortedWhenEdited) {
    Curve c;
    // A curve without keys evaluates to 0.
    EXPECT_EQ(c.Evaluate(3), 0.0f);
    EXPECT_EQ(c.AddKey(2, 20), 0);
    EXPECT_EQ(c.Evaluate(-1), 20.0f); // one key: its value everywhere
    // AddKey returns the index the key has after sorting, so time 0 goes in front of time 2.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 10), 1);
    EXPECT_EQ(c.AddKey(1, 12), 1); // same time replaces
    ASSERT_EQ(c.Length(), 3);
    EXPECT_EQ(c[1].value, 12.0f);
    // Moving a key may reorder the list: times 0, 1, 2 become 1, 2, 5, and the returned index
    // follows the moved key.
    EXPECT_EQ(c.MoveKey(0, {5, 50, 0, 0}), 2);
    EXPECT_EQ(c.Keys().front().time, 1.0f);
    // An index out of range is ignored here, whereas the subscript operator below throws.
    c.RemoveKey(7);
    c.RemoveKey(0);
    EXPECT_EQ(c.Length(), 2);
    EXPECT_THROW(c[2], std::out_of_range);

    const Curve unsorted({{3, 3, 0, 0}, {1, 1, 0, 0}});
    EXPECT_EQ(unsorted.Keys().front().time, 1.0f);
}

TEST(Gradient, BlendsColourAndAlphaSeparately) {
    const Gradient g({{Color::Red(), 0}, {Color::Blue(), 0.5f}, {Color::Green(), 1}}, {{1, 0}, {0, 1}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the colour is halfway from red to blue, but alpha has its own keys and is only a
    // quarter of the way from 1 to 0.
    const Case cases[] = {
        {-1, {1, 0, 0, 1}},
        {0, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0, 0.5f, 0.75f}},
        {0.5f, {0, 0, 1, 0.5f}},
        {0.75f, {0, 0.5f, 0.5f, 0.25f}},
        {2, {0, 1, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.expected)) << c.t;
}

TEST(Gradient, FixedModeStepsAndEmptyKeysAreWhite) {
    // In fixed mode a key's colour covers the time up to and including its own, so 0.2 is still
    // red and 0.3 is already blue. The single alpha key applies at each time tested.
    Gradient g({{Color::Red(), 0.2f}, {Color::Blue(), 0.6f}}, {{0.5f, 0.5f}}, GradientMode::Fixed);
    EXPECT_TRUE(Near(g.Evaluate(0.1f), {1, 0, 0, 0.5f}));
    EXPECT_TRUE(Near(g.Evaluate(0.2f), {1, 0, 0, 0.5f}));
    EXPECT_TRUE(Near(g.Evaluate(0.3f), {0, 0, 1, 0.5f}));
    EXPECT_TRUE(Near(g.Evaluate(0.9f), {0, 0, 1, 0.5f}));
    g.SetMode(GradientMode::Blend);
    EXPECT_TRUE(Near(g.Evaluate(0.4f), {0.5f, 0, 0.5f, 0.5f}));

    EXPECT_TRUE(Near(Gradient().Evaluate(0.5f), Color::White()));
    // Unsorted keys are sorted on the way in.
    const Gradient u({{Color::Blue(), 1}, {Color::Red(), 0}}, {});
    // The alpha list is empty, which counts as opaque.
    EXPECT_TRUE(Near(u.Evaluate(0), Color::Red()));
}

} // namespace
