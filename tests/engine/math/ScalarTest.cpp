/*
 * Checks the scalar helpers: clamping and interpolation, wrapping and angles, comparison and
 * rounding, damped motion and noise. Most tests walk a table whose rows cover the normal case,
 * both limits and the degenerate input, such as equal ends or a zero time step. The damping
 * functions carry their state in a velocity passed by reference, so a caller must hand the same
 * variable back on each step; the convergence test does this over many steps.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using engine::Scalar;

namespace {

// A row for functions of three numbers: a, b and c are passed in that order, so c is a fraction, a
// value or a step size depending on the function.
struct Case3 {
    float a, b, c, expected;
};

TEST(Scalar, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Scalar::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Scalar::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Scalar::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Scalar::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Scalar::Clamp01(-0.5f), 0.0f);

    const Case3 lerps[] = {{0, 10, 0.25f, 2.5f}, {0, 10, 1.5f, 10}, {0, 10, -1, 0}, {10, 0, 0.5f, 5}};
    for (const auto& c : lerps) EXPECT_FLOAT_EQ(Scalar::Lerp(c.a, c.b, c.c), c.expected) << c.c;
    EXPECT_FLOAT_EQ(Scalar::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(Scalar::LerpUnclamped(0, 10, -0.5f), -5.0f);

    // The ends may be reversed: (2.5 - 10) / (0 - 10) = 0.75. Equal ends would divide by zero and
    // give 0 instead.
    const Case3 inverse[] = {{0, 10, 2.5f, 0.25f}, {0, 10, 20, 1}, {0, 10, -5, 0},
                             {10, 0, 2.5f, 0.75f}, {3, 3, 3, 0},   {3, 3, 7, 0}};
    for (const auto& c : inverse)
        EXPECT_FLOAT_EQ(Scalar::InverseLerp(c.a, c.b, c.c), c.expected) << c.a << c.c;
}

TEST(Scalar, RepeatAndPingPongStayInRange) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat subtracts whole lengths rounded down, so -1 in 5 becomes 4 and not -1. PingPong folds
    // a span of twice the length: 7 in 5 gives 5 - |7 - 5| = 3. At t = 5 the two differ, as one
    // restarts at 0 and the other is at its peak.
    const Case cases[] = {
        {7, 5, 2, 3},  {-1, 5, 4, 1}, {5, 5, 0, 5}, {0, 5, 0, 0}, {12.5f, 5, 2.5f, 2.5f},
        {-7, 5, 3, 3}, {3, 2, 1, 1},  {4, 2, 0, 0}, {5, 2, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Scalar::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t << " in " << c.length;
        EXPECT_NEAR(Scalar::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t << " in " << c.length;
    }
    // A tiny negative value rounds to the length itself; the clamp keeps it inside.
    float r = Scalar::Repeat(-1e-9f, 360.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LE(r, 360.0f);
}

TEST(Scalar, AnglesTakeTheShortWay) {
    // The result lies above -180 and up to 180 inclusive, so a half turn is +180 whichever way it
    // is written: 180, -180 or 540.
    const Case3 delta[] = {{10, 350, 0, -20}, {350, 10, 0, 20},  {0, 180, 0, 180}, {0, -180, 0, 180},
                           {0, 540, 0, 180},  {0, 190, 0, -170}, {720, 30, 0, 30}};
    for (const auto& c : delta)
        EXPECT_NEAR(Scalar::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << "->" << c.b;

    // The result is not wrapped: 350 + 0.5 * 20 is 360, and 10 - 0.5 * 20 is 0.
    EXPECT_NEAR(Scalar::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Scalar::LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Scalar::LerpAngle(350, 10, 2.0f), 370.0f, 1e-4f); // t clamped
    EXPECT_NEAR(Scalar::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // The step covers the 20 degrees left, so the target is returned as given: 10, not the
    // equivalent 370.
    EXPECT_NEAR(Scalar::MoveTowardsAngle(350, 10, 30), 10.0f, 1e-4f);
}

TEST(Scalar, MoveTowardsLandsExactly) {
    const Case3 cases[] = {{0, 10, 3, 3}, {0, 10, 12, 10}, {10, 0, 3, 7},
                           {5, 5, 1, 5},  {0, 10, 10, 10}, {0, 0.1f, 0.3f, 0.1f}};
    for (const auto& c : cases)
        EXPECT_EQ(Scalar::MoveTowards(c.a, c.b, c.c), c.expected) << c.a << c.b << c.c;
    EXPECT_EQ(Scalar::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Scalar::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Scalar::Sign(-2.0f), -1.0f);
}

TEST(Scalar, ApproximatelyUsesRelativeAndDenormalTolerance) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the operands: at 1e6 a gap of 0.5 passes and 2.0 fails. Near zero
    // that share vanishes, and a few multiples of Epsilon take over: 7 of them pass, 1e-40 does
    // not.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, 7 * Scalar::Epsilon, true},
        {0.0f, 1e-40f, false},
        {-3.0f, -3.0f, true},
        {0.0f, -0.0f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Scalar::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
    EXPECT_GT(Scalar::Epsilon, 0.0f);
    EXPECT_LT(Scalar::Epsilon, 1e-44f); // the denormal, not the machine epsilon
}

TEST(Scalar, RoundsHalfToEven) {
    struct Case {
        float v;
        float round;
        int floor, ceil;
    };
    // Ties go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. Floor and ceiling follow the
    // number line and do not truncate, so -0.4 has floor -1.
    const Case cases[] = {{2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},   {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3},
                          {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},   {2.4f, 2, 2, 3},     {2.6f, 3, 2, 3},
                          {-1.5f, -2, -2, -1}, {-0.4f, 0, -1, 0}, {7.0f, 7, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Scalar::Round(c.v), c.round) << c.v;
        EXPECT_EQ(Scalar::RoundToInt(c.v), static_cast<int>(c.round)) << c.v;
        EXPECT_EQ(Scalar::FloorToInt(c.v), c.floor) << c.v;
        EXPECT_EQ(Scalar::CeilToInt(c.v), c.ceil) << c.v;
    }
}

TEST(Scalar, SmoothStepClampsAndEases) {
    // At 0.25 the eased fraction is 3 * 0.0625 - 2 * 0.015625 = 0.15625, which is 1.5625 of 10.
    const Case3 cases[] = {
        {0, 10, 0.5f, 5}, {0, 10, -1, 0}, {0, 10, 2, 10}, {0, 10, 0.25f, 1.5625f}, {4, 4, 0.3f, 4}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Scalar::SmoothStep(c.a, c.b, c.c), c.expected) << c.c;
}

TEST(Scalar, SmoothDampFollowsTheSpringFormula) {
    float vel = 0.0f;
    float out = Scalar::SmoothDamp(0.0f, 10.0f, vel, 1.0f, 0.1f);
    // Both numbers come from one decay factor, about 0.8189472: the position is 10 - 12 *
    // 0.8189472 and the velocity 4 * 0.8189472.
    EXPECT_NEAR(out, 0.172634f, 1e-5f);
    EXPECT_NEAR(vel, 3.275789f, 1e-5f);
}

TEST(Scalar, SmoothDampConvergesWithoutOvershoot) {
    float cur = 0.0f, vel = 0.0f;
    // 600 steps of 1/60 are 10 seconds, over thirty times the smooth time, which leaves ample time
    // to settle. The velocity carries over from step to step.
    for (int i = 0; i < 600; ++i) {
        float next = Scalar::SmoothDamp(cur, 10.0f, vel, 0.3f, 1.0f / 60.0f);
        ASSERT_GE(next, cur);
        ASSERT_LE(next, 10.0f);
        cur = next;
    }
    EXPECT_NEAR(cur, 10.0f, 1e-3f);

    // Arriving fast would pass the target: it lands on it and stops.
    vel = 50.0f;
    // At speed 50 a step of 0.1 would cover 5 units with only 0.1 left. The result is exactly the
    // target, and the velocity is cleared so that the next step does not drift past it.
    EXPECT_EQ(Scalar::SmoothDamp(9.9f, 10.0f, vel, 0.3f, 0.1f), 10.0f);
    EXPECT_EQ(vel, 0.0f);
}

TEST(Scalar, SmoothDampDegenerateInputsStayFinite) {
    struct Case {
        const char* name;
        float current, target, velocity, smoothTime, dt;
    };
    const Case cases[] = {
        {"dt 0, at target", 5, 5, 0, 0.3f, 0},    {"dt 0, away", 0, 5, 2, 0.3f, 0},
        {"smooth time 0", 0, 5, 0, 0, 1.0f / 60}, {"negative smooth time", 0, 5, 0, -1, 1.0f / 60},
        {"dt 0, moving past", 5, 5, 3, 0.3f, 0},
    };
    for (const auto& c : cases) {
        // The velocity is changed through a reference, so the constant row needs a copy.
        float vel = c.velocity;
        float out = Scalar::SmoothDamp(c.current, c.target, vel, c.smoothTime, c.dt);
        EXPECT_TRUE(std::isfinite(out)) << c.name;
        EXPECT_TRUE(std::isfinite(vel)) << c.name;
        // No time has passed, so the position must stay put even when the velocity is not zero.
        if (c.dt == 0.0f) {
            EXPECT_FLOAT_EQ(out, c.current) << c.name;
        }
    }
}

TEST(Scalar, SmoothDampRespectsMaxSpeed) {
    float vel = 0.0f;
    float out = Scalar::SmoothDamp(0.0f, 100.0f, vel, 1.0f, 0.1f, 5.0f);
    // A speed of 5 over 0.1 seconds allows 0.5 at most; the small extra is for rounding.
    EXPECT_LE(out, 0.5f + 1e-4f);
    EXPECT_GT(out, 0.0f);
}

TEST(Scalar, SmoothDampAngleGoesAcrossZero) {
    float vel = 0.0f;
    float out = Scalar::SmoothDampAngle(350.0f, 10.0f, vel, 0.2f, 0.05f);
    // The short way from 350 to 10 is upward through 360, and the result is not wrapped back below
    // it.
    EXPECT_GT(out, 350.0f);
    EXPECT_GT(vel, 0.0f);
}

} // namespace

namespace {

TEST(Scalar, PerlinNoiseIsSmoothDeterministicAndInRange) {
    // Starting at the opposite ends of the range lets the first sample replace both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 50; ++j) {
            // The uneven steps hit many positions inside the lattice cells, and x starts at -17 so
            // that negative coordinates are covered as well.
            const float x = i * 0.173f - 17.0f, y = j * 0.311f + 3.0f;
            const float n = Scalar::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Scalar::PerlinNoise(x, y));
            // Continuous: a tiny step changes the value only a little.
            ASSERT_NEAR(Scalar::PerlinNoise(x + 1e-3f, y), n, 1e-2f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    EXPECT_LT(lo, 0.3f); // it actually varies
    EXPECT_GT(hi, 0.7f);
    // Gradient noise is zero where both coordinates are whole numbers, and zero maps to the middle
    // of the 0..1 range.
    EXPECT_FLOAT_EQ(Scalar::PerlinNoise(3, 7), 0.5f); // lattice points
}

} // namespace
