/*
 * Pins down the numeric rules of the float vectors: tolerances, thresholds, clamping, degenerate
 * input and conversions. Cases are written as Vector3 rows, and where an operation exists in
 * several sizes the loop converts the row to Vector2 or Vector4 and expects the same answer. This
 * works because those rows keep their z at zero or put the deciding difference in x or y. Results
 * are compared with Near or a gtest float check, since rounding rules out exact equality for many
 * of them. Where several answers are valid, the test checks properties such as length and angle.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

#include "NearExpect.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

TEST(Vector, EqualityToleranceIsSquaredDistance) {
    struct Case {
        Vector3 a, b;
        bool equal;
    };
    // The cut falls between squared distances of about 2.3e-11 (the 5 + 5e-6 row, after float
    // rounding) and 4e-10 (the 2e-5 row). A gap of 1e-6 is 1e-12 squared and counts as equal.
    const Case cases[] = {
        {{0, 0, 0}, {1e-6f, 0, 0}, true},     {{0, 0, 0}, {2e-5f, 0, 0}, false},
        {{1, 2, 3}, {1, 2, 3}, true},         {{1, 2, 3}, {1, 2.001f, 3}, false},
        {{5, 5, 5}, {5, 5 + 5e-6f, 5}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.x << " " << c.b.x;
        EXPECT_EQ(c.a != c.b, !c.equal);
        // The rows differ in x or y only, so dropping z or adding a zero w must not change the
        // verdict.
        EXPECT_EQ(Vector2(c.a) == Vector2(c.b), c.equal);
        EXPECT_EQ(Vector4(c.a) == Vector4(c.b), c.equal);
    }
}

TEST(Vector, NormalizeHasAThreshold) {
    struct Case {
        Vector3 v, expected;
    };
    // A length of 2e-5 is still scaled up to 1, while 1e-6 is treated as having no direction and
    // gives zero. The zero vector takes that same path, so no division by zero reaches the result.
    const Case cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{2e-5f, 0, 0}, {1, 0, 0}}, {{1e-6f, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},       {{0, -7, 0}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(c.v.Normalized(), c.expected));
        // Normalize changes the vector in place, so it works on a copy and leaves the const row
        // for the checks that follow.
        Vector3 w = c.v;
        w.Normalize();
        EXPECT_TRUE(Near(w, c.expected));
        EXPECT_TRUE(Near(Vector2(c.v).Normalized(), Vector2(c.expected)));
        EXPECT_TRUE(Near(Vector4(c.v).Normalized(), Vector4(c.expected)));
    }
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).Magnitude(), 3.0f);
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).SqrMagnitude(), 9.0f);
}

TEST(Vector, AnglesInDegrees) {
    struct Case {
        Vector3 a, b;
        float angle;
    };
    // An angle with a zero vector is defined as 0. The 1e-16 row shows that a nearly zero length
    // counts the same way, although its direction is 90 degrees away from +y.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90}, {{1, 0, 0}, {3, 0, 0}, 0},  {{1, 0, 0}, {-1, 0, 0}, 180},
        {{0, 0, 0}, {1, 0, 0}, 0},  {{1, 1, 0}, {1, 0, 0}, 45}, {{1e-16f, 0, 0}, {0, 1, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.angle, 1e-3f);
        EXPECT_NEAR(Vector2::Angle(Vector2(c.a), Vector2(c.b)), c.angle, 1e-3f);
    }
    // Turning +x to +z is a negative turn about +y (positive turns +z towards +x).
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-3f);
    // In two dimensions there is no axis argument: the turn from +x to +y is positive, and
    // swapping the arguments flips the sign.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
}

TEST(Vector, ProductsAndConstants) {
    // Swapping the operands of a cross product negates it, so these two lines fix both the operand
    // order and that Forward is +z.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right()));
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10.0f);
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {2, 3, 4}), {2, 5, 4}));
    EXPECT_TRUE(Near(Vector2::Perpendicular({1, 0}), {0, 1}));
    // Vector times vector multiplies by component, 2 * 4 and 3 * 5; the dot product has its own
    // function.
    EXPECT_TRUE(Near(Vector2(2, 3) * Vector2(4, 5), {8, 15}));
    EXPECT_TRUE(Near(Vector3::Left() + Vector3::Down() + Vector3::Back(), -Vector3::One()));
    EXPECT_TRUE(Near(Vector3(1, 2, 3) * 2.0f / 4.0f, {0.5f, 1, 1.5f}));
    EXPECT_TRUE(Near(2.0f * Vector2(1, 2) - Vector2::One(), {1, 3}));
    EXPECT_TRUE(std::isinf(Vector3::PositiveInfinity().x));
}

TEST(Vector, ConversionsAreExplicitAndFillZeros) {
    // Going to a larger type fills the new components with zero unless a value is given, and going
    // to a smaller one drops the trailing components.
    EXPECT_TRUE(Near(Vector3(Vector2(1, 2)), {1, 2, 0}));
    EXPECT_TRUE(Near(Vector3(Vector2(1, 2), 5), {1, 2, 5}));
    EXPECT_TRUE(Near(Vector2(Vector3(1, 2, 3)), {1, 2}));
    EXPECT_TRUE(Near(Vector4(Vector3(1, 2, 3), 1), {1, 2, 3, 1}));
    EXPECT_TRUE(Near(Vector4(Vector2(1, 2)), {1, 2, 0, 0}));
    EXPECT_TRUE(Near(Vector3(Vector4(1, 2, 3, 4)), {1, 2, 3}));
}

TEST(Vector, IndexingChecksTheRange) {
    Vector3 v{1, 2, 3};
    v[2] = 9;
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v.z, 9);
    EXPECT_THROW(v[3], std::out_of_range);
    // A negative index must be rejected as well as one past the end.
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
}

TEST(Vector, LerpClampsAndUnclampedExtrapolates) {
    struct Case {
        float t;
        Vector3 clamped, unclamped;
    };
    // With t 1.5, Lerp stops at the end point 10 while LerpUnclamped goes on to 15. With t -1 they
    // give 0 and -10.
    const Case cases[] = {
        {0.5f, {5, 0, 0}, {5, 0, 0}}, {1.5f, {10, 0, 0}, {15, 0, 0}}, {-1, {0, 0, 0}, {-10, 0, 0}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, c.t), c.clamped));
        EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, c.t), c.unclamped));
        EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {10, 0}, c.t), Vector2(c.clamped)));
        EXPECT_TRUE(Near(Vector4::Lerp({0, 0, 0, 0}, {10, 0, 0, 0}, c.t), Vector4(c.clamped)));
    }
}

TEST(Vector, MoveTowardsAndClampMagnitude) {
    struct Case {
        Vector3 from, to;
        float maxDelta;
        Vector3 expected;
    };
    // The third row moves 2.5 along a distance of 5, which is half of (3, 4, 0). A step longer
    // than the distance stops at the target, and equal points must not divide by their zero
    // distance.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 30, {10, 0, 0}},
        {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
        {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.from, c.to, c.maxDelta), c.expected));
        EXPECT_TRUE(
            Near(Vector2::MoveTowards(Vector2(c.from), Vector2(c.to), c.maxDelta), Vector2(c.expected)));
        EXPECT_TRUE(
            Near(Vector4::MoveTowards(Vector4(c.from), Vector4(c.to), c.maxDelta), Vector4(c.expected)));
    }
    // Length 5 is scaled by 2.5 / 5. Shorter vectors come back unchanged, and a zero vector stays
    // zero.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 10), {3, 4, 0}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({0, 0}, 1), {0, 0}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 0, 0}, {4, 4, 0}), 5.0f);
}

TEST(Vector, ProjectionsAndReflection) {
    // The axis need not have unit length: dot 8 over squared length 4 is 2, and 2 * (0, 2, 0)
    // gives y 4.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 0, 0}), {0, 0, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 1, 0}), {3, 0, 5}));
    // With a zero normal there is no plane to project on, so the input comes back whole, which
    // matches Project giving zero for the same axis.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 0, 0}), {3, 4, 5}));
    // The dot with the normal is -1, so taking away twice that part turns y from -1 to 1.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, {0, 1, 0}), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, {0, 1}), {1, 1}));
    EXPECT_TRUE(Near(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}), {0, 0, 0, 4}));
}

TEST(Vector, SlerpTurnsDirectionsAndBlendsLength) {
    const float h = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    // Direction and length are blended separately: lengths 2 and 1 meet at 1.5, along the
    // direction 45 degrees between the inputs. A zero input has no direction to turn, so the
    // result is a straight blend, 0.25 * 4 = 1.
    const Case cases[] = {
        {"quarter turn", {1, 0, 0}, {0, 0, 1}, 0.5f, {h, 0, h}},
        {"length blends", {2, 0, 0}, {0, 0, 1}, 0.5f, {1.5f * h, 0, 1.5f * h}},
        {"t clamped high", {1, 0, 0}, {0, 0, 1}, 2.0f, {0, 0, 1}},
        {"t clamped low", {1, 0, 0}, {0, 0, 1}, -1.0f, {1, 0, 0}},
        {"same direction", {1, 0, 0}, {3, 0, 0}, 0.5f, {2, 0, 0}},
        {"zero input lerps", {0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected)) << c.name;
    // The inputs are 90 degrees apart, so t 2 turns through 180 degrees and ends at -x.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped({1, 0, 0}, {0, 0, 1}, 2.0f), {-1, 0, 0}));

    // Opposite directions: halfway is some unit direction perpendicular to both.
    Vector3 mid = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(mid, {1, 0, 0}), 0.0f, 1e-4f);
}

TEST(Vector, RotateTowardsLimitsAngleAndLength) {
    const float h = std::sqrt(0.5f);
    // The turn limit is in radians, unlike Angle, which returns degrees.
    const float quarterPi = engine::Scalar::PI / 4;
    EXPECT_TRUE(Near(Vector3::RotateTowards({1, 0, 0}, {0, 0, 1}, quarterPi, 0), {h, 0, h}));
    // A limit of 10 radians covers the whole quarter turn, so the direction arrives at +z. Length
    // may grow by 1 only, from 1 to 2; the next line allows 10 but stops at the target's length 3.
    EXPECT_TRUE(Near(Vector3::RotateTowards({1, 0, 0}, {0, 0, 3}, 10, 1), {0, 0, 2}));
    EXPECT_TRUE(Near(Vector3::RotateTowards({1, 0, 0}, {0, 0, 3}, 10, 10), {0, 0, 3}));
    // A zero start takes the target's direction at once and grows by the allowed length.
    EXPECT_TRUE(Near(Vector3::RotateTowards({0, 0, 0}, {0, 0, 3}, 1, 1), {0, 0, 1}));
    Vector3 turned = Vector3::RotateTowards({1, 0, 0}, {-1, 0, 0}, quarterPi, 0);
    // For opposite inputs the plane of the turn is not determined, so only the angle from the
    // start is checked.
    EXPECT_NEAR(Vector3::Angle(turned, {1, 0, 0}), 45.0f, 1e-2f);
}

TEST(Vector, SmoothDampReachesTargetAndSurvivesZeroStep) {
    Vector3 cur{0, 0, 0}, vel{0, 0, 0};
    const Vector3 target{3, -4, 12};
    // vel is read and written by each call and must be carried from step to step. The loop covers
    // 10 s, or 40 smoothing times of 0.25 s.
    for (int i = 0; i < 600; ++i) cur = Vector3::SmoothDamp(cur, target, vel, 0.25f, 1.0f / 60.0f);
    EXPECT_TRUE(Near(cur, target, 1e-3f));

    struct Case {
        const char* name;
        Vector3 current, target, velocity;
    };
    const Case zeroStep[] = {{"at target", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
                             {"moving", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}};
    // A zero time step must leave the position alone and the velocity finite, where a plain
    // division by the step would give NaN or infinity.
    for (const auto& c : zeroStep) {
        Vector3 v = c.velocity;
        Vector3 out = Vector3::SmoothDamp(c.current, c.target, v, 0.3f, 0.0f);
        EXPECT_TRUE(Near(out, c.current)) << c.name;
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.name;
        Vector2 v2 = Vector2(c.velocity);
        Vector2 out2 = Vector2::SmoothDamp(Vector2(c.current), Vector2(c.target), v2, 0.3f, 0.0f);
        EXPECT_TRUE(Near(out2, Vector2(c.current))) << c.name;
        EXPECT_TRUE(std::isfinite(v2.x) && std::isfinite(v2.y)) << c.name;
    }

    // Overshoot lands on the target with zero velocity; max speed limits the step.
    Vector3 fast{50, 0, 0};
    // At speed 50 a step of 0.1 s could cover 5 units, far past the 0.1 that is left.
    EXPECT_TRUE(Near(Vector3::SmoothDamp({9.9f, 0, 0}, {10, 0, 0}, fast, 0.3f, 0.1f), {10, 0, 0}));
    EXPECT_TRUE(Near(fast, {0, 0, 0}));
    Vector3 slow{0, 0, 0};
    Vector3 step = Vector3::SmoothDamp({0, 0, 0}, {100, 0, 0}, slow, 1.0f, 0.1f, 5.0f);
    // Speed 5 over 0.1 s allows 0.5 units; the small addition is slack for float rounding.
    EXPECT_LE(step.Magnitude(), 0.5f + 1e-4f);
}

TEST(Vector, OrthoNormalizeBuildsABasis) {
    Vector3 n{0, 2, 0}, t{1, 1, 0}, b{1, 1, 1};
    // The arguments are changed in place, and earlier ones take priority: n is only scaled, t
    // loses its part along n, and b loses its parts along both. That leaves +y, +x and +z.
    Vector3::OrthoNormalize(n, t, b);
    EXPECT_TRUE(Near(n, {0, 1, 0}));
    EXPECT_TRUE(Near(t, {1, 0, 0}));
    EXPECT_TRUE(Near(b, {0, 0, 1}));

    // A tangent parallel to the normal is replaced by some perpendicular unit vector.
    Vector3 n2{1, 0, 0}, t2{5, 0, 0};
    Vector3::OrthoNormalize(n2, t2);
    EXPECT_NEAR(t2.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-5f);
}

} // namespace
