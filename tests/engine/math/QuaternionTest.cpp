/*
 * Checks rotations built from Euler angles, axis and angle, look directions and vector pairs, then
 * their composition, blending and conversion back. Since q and -q describe the same rotation and
 * different Euler triples can too, results are mostly judged by what they do to vectors or by
 * SameRotation, not by their components. Inputs that define no rotation, such as zero vectors,
 * have an agreed result that is tested as well.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <gtest/gtest.h>

#include "NearExpect.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

const Vector3 kRight = Vector3::Right(), kUp = Vector3::Up(), kForward = Vector3::Forward();

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        const char* name;
        Vector3 euler, input, expected;
    };
    // The mixed rows tell the order apart. With {90, 90, 0}, pitching first sends forward down,
    // where the yaw about up no longer moves it; yawing first would leave it pointing right. With
    // {90, 0, 90}, rolling first lifts right to up, and the pitch then carries it to forward.
    const Case cases[] = {
        {"yaw turns forward to right", {0, 90, 0}, kForward, kRight},
        {"pitch turns forward down", {90, 0, 0}, kForward, -kUp},
        {"roll turns right up", {0, 0, 90}, kRight, kUp},
        {"x before y", {90, 90, 0}, kForward, -kUp},
        {"z before x", {90, 0, 90}, kRight, kForward},
        {"z before y", {0, 90, 90}, kRight, kUp},
        {"default is identity", {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << c.name;
        // The overload taking three numbers must agree with the one taking a vector.
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected)) << c.name;
    }
    EXPECT_TRUE(SameRotation(Quaternion(), Quaternion::Identity()));
}

TEST(Quaternion, EulerReadBackIsInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back reduced to one turn: -10 as 350, 370 as 10, 720.5 as 0.5. The x inputs stay
    // within 90 degrees of zero because a steeper pitch has a twin: (x, y, z) is the same rotation
    // as (180 - x, y + 180, z + 180), so the input triple need not come back.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 0, 0}, {0, 0, 0}},
        {{45, 370, 0}, {45, 10, 0}},  {{0, 180, 0}, {0, 180, 0}},         {{0, -90, 0}, {0, 270, 0}},
        {{-45, 0, 0}, {315, 0, 0}},   {{0, 0, 720.5f}, {0, 0, 0.5f}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.in).EulerAngles(), c.out, 2e-3f)) << c.in.x;

    // A sweep including the poles: every read-back is in range and rebuilds the same rotation.
    for (int xi = -4; xi <= 4; ++xi)
        for (int yi = -4; yi <= 4; ++yi)
            for (int zi = -2; zi <= 2; ++zi) {
                // x runs from -90 to 90 in steps of 22.5, so both ends sit exactly on a pole.
                // There y and z are not unique, which is why the rotation is compared below and
                // not the angles.
                const Quaternion q = Quaternion::Euler(xi * 22.5f, yi * 47.0f, zi * 61.0f);
                const Vector3 e = q.EulerAngles();
                for (float a : {e.x, e.y, e.z}) {
                    ASSERT_GE(a, 0.0f);
                    // The upper end is excluded: a full turn must read as 0, also when a tiny
                    // negative angle is rounded after adding 360.
                    ASSERT_LT(a, 360.0f);
                }
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.1f)) << xi << " " << yi << " " << zi;
            }
}

TEST(Quaternion, EulerReadBackStaysExactNearThePoles) {
    // Close to x = +-90 the y and z turns nearly share an axis; the read-back must still
    // rebuild the rotation to well under a hundredth of a degree.
    for (float x : {89.0f, 89.9f, 89.99f, 90.0f, 90.01f, 90.3f, -89.95f, -90.0f, 269.99f})
        for (float z : {0.0f, 30.0f, 135.0f, 300.0f}) {
            const Quaternion q = Quaternion::Euler(x, 20, z);
            const Quaternion back = Quaternion::Euler(q.EulerAngles());
            // Where the three axes end up fixes the whole rotation. The 2e-4 limit is stricter
            // than SameRotation's default, since 0.05 degrees would move an axis by about 8.7e-4.
            for (const Vector3& v : {kRight, kUp, kForward})
                ASSERT_TRUE(Near(back * v, q * v, 2e-4f)) << x << " " << z;
        }
}

TEST(Quaternion, AngleAxisRoundTrip) {
    // The axis has length 2 on purpose: it is normalised first, and the read-back gives the unit
    // axis.
    const Quaternion q = Quaternion::AngleAxis(90, {0, 2, 0});
    EXPECT_TRUE(Near(q * kForward, kRight));
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, kUp));

    // No turn means no axis, so right is returned by convention. Both variables still hold 90 and
    // up from the call above, so this also shows that they are overwritten.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near(axis, kRight));
    // A zero axis cannot be normalised and yields identity.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity()));
}

TEST(Quaternion, LookRotationIncludingDegenerateCases) {
    struct Case {
        const char* name;
        Vector3 forward, up;
        Quaternion expected;
    };
    // When up is zero or parallel to forward it cannot fix the roll. The expected result is then
    // the shortest turn from +z to the requested direction, which is what FromToRotation builds.
    const Case cases[] = {
        {"forward is identity", kForward, kUp, Quaternion::Identity()},
        {"right is a quarter yaw", kRight, kUp, Quaternion::Euler(0, 90, 0)},
        {"unnormalised input", {0, 0, -5}, kUp, Quaternion::Euler(0, 180, 0)},
        {"zero forward gives identity", Vector3::Zero(), kUp, Quaternion::Identity()},
        {"parallel to up: from +z", kUp, kUp, Quaternion::FromToRotation(kForward, kUp)},
        {"antiparallel to up: from +z", -kUp, kUp, Quaternion::FromToRotation(kForward, -kUp)},
        {"zero up: from +z", kRight, Vector3::Zero(), Quaternion::FromToRotation(kForward, kRight)},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, c.expected)) << c.name;
        // A zero forward has no direction to aim at, so only its identity result is checked.
        if (c.forward != Vector3::Zero()) {
            EXPECT_TRUE(Near(q * kForward, c.forward.Normalized())) << c.name;
        }
    }
    // A custom up is honoured as far as it is perpendicular to forward.
    const Quaternion rolled = Quaternion::LookRotation(kForward, {1, 1, 0});
    // This up is already perpendicular to forward, so it is met in full, as a roll of 45 degrees.
    EXPECT_TRUE(Near(rolled * kUp, Vector3(1, 1, 0).Normalized()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(kForward, kRight) * kUp, kRight));
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors leave the turning axis open, as any perpendicular one will do. Two such
    // pairs along different axes are listed, because a helper axis that suits one may be parallel
    // to the other.
    const Case cases[] = {
        {kRight, kUp}, {kRight, -kRight}, {kUp, -kUp}, {{1, 2, 3}, {-3, 0.5f, 2}}, {kForward, kForward}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Only the directions matter, so both sides are normalised before comparing.
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << c.from.x << " " << c.to.x;
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Zero(), kUp), Quaternion::Identity()));
}

TEST(Quaternion, InverseAndComposition) {
    const Quaternion a = Quaternion::Euler(10, 70, -30), b = Quaternion::Euler(-50, 5, 120);
    const Vector3 v{1, -2, 3};
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    // The right operand acts first: a * b turns by b and then by a.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    Quaternion c = a;
    // The in-place form multiplies on the right, which matters since the product is not
    // commutative.
    c *= b;
    EXPECT_TRUE(SameRotation(c, a * b));
}

TEST(Quaternion, EqualityAndAngle) {
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    const Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(q == q);
    EXPECT_TRUE(q != neg); // dot = -1: the rule compares the representation
    // One degree apart gives a dot product of cos(0.5 deg), about 0.99996, already too far from 1
    // to count as equal.
    EXPECT_FALSE(q == Quaternion::Euler(0, 91, 0));

    struct Case {
        Quaternion a, b;
        float angle;
    };
    // The dot product is the cosine of half the angle: identity and a 90 degree turn give 0.7071,
    // and a half turn gives 0. Its sign is ignored, so q and its negation are 0 degrees apart.
    const Case cases[] = {
        {Quaternion::Identity(), q, 90},
        {q, neg, 0},
        {Quaternion::Identity(), Quaternion::Euler(0, 180, 0), 180},
        {Quaternion::Identity(), Quaternion::Euler(0, 0.01f, 0), 0}, // inside the 1e-6 dot tolerance
        {Quaternion::Euler(30, 0, 0), Quaternion::Euler(-30, 0, 0), 60},
    };
    for (const auto& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 2e-2f);
}

TEST(Quaternion, BlendsTakeTheShortestPath) {
    const Quaternion id = Quaternion::Identity();
    const Quaternion q270 = Quaternion::Euler(0, 270, 0);
    const Quaternion q90 = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* name;
        // The blend functions share one signature, so each row can carry the one it tests.
        Quaternion (*blend)(const Quaternion&, const Quaternion&, float);
        Quaternion a, b;
        float t;
        Quaternion expected;
    };
    // A yaw of 270 is the same as -90, so halfway is -45 and not 135. The negated end is still the
    // 90 degree yaw, and a blend that did not flip its sign would take the long way round.
    const Case cases[] = {
        {"slerp half", Quaternion::Slerp, id, q90, 0.5f, Quaternion::Euler(0, 45, 0)},
        {"slerp short way", Quaternion::Slerp, id, q270, 0.5f, Quaternion::Euler(0, -45, 0)},
        {"slerp clamps", Quaternion::Slerp, id, q90, 2.0f, q90},
        {"slerp start", Quaternion::Slerp, id, q90, 0.0f, id},
        {"slerp unclamped", Quaternion::SlerpUnclamped, id, q90, 2.0f, Quaternion::Euler(0, 180, 0)},
        {"lerp half", Quaternion::Lerp, id, q90, 0.5f, Quaternion::Euler(0, 45, 0)},
        {"lerp short way", Quaternion::Lerp, id, q270, 0.5f, Quaternion::Euler(0, -45, 0)},
        {"lerp clamps", Quaternion::Lerp, id, q90, -1.0f, id},
        {"lerp negated end", Quaternion::Lerp, id, Quaternion{-q90.x, -q90.y, -q90.z, -q90.w}, 0.5f,
         Quaternion::Euler(0, 45, 0)},
    };
    for (const auto& c : cases) {
        const Quaternion r = c.blend(c.a, c.b, c.t);
        EXPECT_TRUE(SameRotation(r, c.expected)) << c.name;
        // Mixing components linearly shortens the quaternion: halfway between identity and 90
        // degrees the length is cos(22.5 deg), about 0.924. The result therefore has to be
        // normalised again.
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(r, r)), 1.0f, 1e-5f) << c.name;
    }
    // Lerp at a quarter is not uniform in angle, slerp is.
    EXPECT_NEAR(Quaternion::Angle(id, Quaternion::Slerp(id, q90, 0.25f)), 22.5f, 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsByDegrees) {
    const Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
    // A step of 120 is larger than the 90 degrees left and stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120), to));
    // Start and target coincide, so there is no angle to divide the step by.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(Quaternion, NormalizeGuardsZero) {
    // A zero quaternion has no length to divide by and becomes identity.
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity()));
    // The length is sqrt(8), and 2 / sqrt(8) equals sqrt(0.5).
    const Quaternion n = Quaternion(0, 2, 0, 2).Normalized();
    EXPECT_NEAR(n.y, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(n.w, std::sqrt(0.5f), 1e-6f);
    Quaternion m{0, 0, 3, 0};
    m.Normalize();
    // Index 2 is z, following the x, y, z, w order.
    EXPECT_EQ(m[2], 1.0f);
}

} // namespace
