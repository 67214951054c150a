/*
 * Checks the launch formulas for thrown bodies by flying the result. H finds a start velocity from
 * an apex height and Ang from an elevation angle; each result is put back into the position
 * formula and into a separate step-by-step flight, and both must end at the target. Gravity is
 * read through the formula itself and is shared engine state, which the last test changes and puts
 * back.
 */
#include "toolkit/Hpm.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "toolkit/V3.h"

using engine::Vector3;

namespace {

// The gravity Hpm works with, read back from the flight formula itself.
float G() {
    // From rest at the origin the body moves g / 2 in one second, so twice that is g, negative for
    // downwards.
    return 2.0f * Hpm::Pnt(V3::O, V3::O, 1).y;
}

// Independent flight: small explicit steps under constant gravity, stopped at time.
Vector3 Fly(Vector3 p, Vector3 v, float time) {
    const int steps = 20000;
    const float dt = time / steps;
    for (int i = 0; i < steps; ++i) {
        // Position moves first, with the speed from the start of the step; the half g term then
        // makes each step exact under constant gravity, leaving only rounding errors.
        p += v * dt + V3::u * (0.5f * G() * dt * dt);
        v += V3::u * (G() * dt);
    }
    return p;
}

void ExpectNear(const Vector3& v, const Vector3& w, float tol, const char* what) {
    EXPECT_NEAR(v.x, w.x, tol) << what;
    EXPECT_NEAR(v.y, w.y, tol) << what;
    EXPECT_NEAR(v.z, w.z, tol) << what;
}

TEST(Hpm, FlightFormulas) {
    ASSERT_LT(G(), 0);
    const Vector3 a{1, 2, 3}, v0{2, 5, -1};
    ExpectNear(Hpm::Pnt(a, v0, 0.5f), a + v0 * 0.5f + V3::u * (G() * 0.125f), 1e-5f, "Pnt");
    const auto pts = Hpm::Pnts(a, v0, 2, 4);
    // The last argument counts intervals, so 4 of them give 5 points, and point 2 lies at 1 of the
    // 2 seconds.
    ASSERT_EQ(pts.size(), 5u);
    ExpectNear(pts[0], a, 0, "start");
    ExpectNear(pts[2], Hpm::Pnt(a, v0, 1), 1e-5f, "middle");
    ExpectNear(pts[4], Hpm::Pnt(a, v0, 2), 1e-5f, "end");
    EXPECT_EQ(Hpm::Pnts(a, v0, 2, 0).size(), 1u);
    // The apex height is vy * vy / (-2g), with vy = 5 here.
    EXPECT_NEAR(Hpm::V0H(v0), 25 / (-2 * G()), 1e-5f);
    EXPECT_NEAR(Hpm::V0Ang(Vector3{1, 1, 0}), 45, 1e-4f);
    EXPECT_NEAR(Hpm::V0Ang(Vector3{0, -1, 1}), -45, 1e-4f);
    EXPECT_NEAR(Hpm::V0Ang(Vector3{0, 3, 0}), 90, 1e-4f);
    EXPECT_NEAR(Hpm::V0Ang(Vector3{0, -3, 0}), -90, 1e-4f);
}

TEST(Hpm, ApexLaunchesLandOnTheTarget) {
    struct C {
        Vector3 a, b;
        float h;
    };
    // The height h is measured from the start, so it must not be less than the target's rise: the
    // third case climbs 4 to reach a target 2 higher.
    const C cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3},
        {{1, 2, 3}, {-4, 0, 8}, 1.5f},
        {{0, 0, 0}, {0, 2, 6}, 4},
        {{5, 1, 5}, {5, -3, 5}, 2}, // straight up and down
    };
    for (const C& c : cases) {
        float time = 0, ang = 0;
        const Vector3 v0 = Hpm::H(c.a, c.b, c.h, time, ang);
        ASSERT_GT(time, 0);
        ExpectNear(Hpm::Pnt(c.a, v0, time), c.b, 1e-3f, "formula landing");
        ExpectNear(Fly(c.a, v0, time), c.b, 2e-3f, "simulated landing");
        EXPECT_NEAR(Hpm::V0H(v0), c.h, 1e-3f);
        EXPECT_NEAR(ang, Hpm::V0Ang(v0), 1e-4f);
        // A tolerance of 0 demands exactly the same velocity from both forms.
        ExpectNear(Hpm::H(c.a, c.b, c.h), v0, 0, "short form");
    }
    EXPECT_NEAR(Hpm::V0Ang(Hpm::H({5, 1, 5}, {5, -3, 5}, 2)), 90, 1e-4f);
    // No flight at all: start and target the same, no apex.
    float t0 = -1, a0 = -1;
    // The outputs start at -1, so a time of 0 shows that it was really written.
    const Vector3 still = Hpm::H({1, 1, 1}, {1, 1, 1}, 0, t0, a0);
    EXPECT_EQ(t0, 0);
    ExpectNear(still, V3::O, 0, "still");
    // The apex below the target cannot be reached.
    float time = 0, ang = 0;
    const Vector3 v = Hpm::H({0, 0, 0}, {4, 5, 0}, 2, time, ang);
    // An impossible throw is reported by NaN, without an exception. A check such as time > 0 is
    // false for NaN, so the asserts on time above also catch it.
    EXPECT_TRUE(std::isnan(time));
    EXPECT_TRUE(std::isnan(v.x));
}

TEST(Hpm, ElevationLaunchesLandOnTheTarget) {
    struct C {
        Vector3 a, b;
        float ang;
    };
    const C cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 45}, {{0, 0, 0}, {0, 0, 12}, 30}, {{1, 2, 3}, {-6, 4, -2}, 60},
        {{0, 5, 0}, {3, 0, 4}, 10},  {{0, 5, 0}, {3, 0, 4}, -20}, // thrown downwards from above
        {{0, 10, 0}, {8, 0, 0}, 0},
    };
    for (const C& c : cases) {
        float time = 0, h = 0;
        const Vector3 v0 = Hpm::Ang(c.a, c.b, c.ang, time, h);
        ASSERT_GT(time, 0) << c.ang;
        EXPECT_NEAR(Hpm::V0Ang(v0), c.ang, 1e-3f);
        EXPECT_NEAR(h, Hpm::V0H(v0), 1e-4f);
        ExpectNear(Hpm::Pnt(c.a, v0, time), c.b, 2e-3f, "formula landing");
        ExpectNear(Fly(c.a, v0, time), c.b, 3e-3f, "simulated landing");
        ExpectNear(Hpm::Ang(c.a, c.b, c.ang), v0, 0, "short form");
    }
    // Aimed above the line to the target at a steep rise: unreachable.
    float time = 0, h = 0;
    // At 45 degrees the line of aim is only 1 high at x = 1, and gravity pulls the flight below
    // it, so no speed reaches a target 5 high.
    EXPECT_TRUE(std::isnan(Hpm::Ang({0, 0, 0}, {1, 5, 0}, 45, time, h).z));
    EXPECT_TRUE(std::isnan(time));
}

TEST(Hpm, FollowsTheGravitySetting) {
    // The setting is global, so it is put back at the end. The checks between are all EXPECT,
    // which go on after a failure and let that last line run.
    const Vector3 saved = engine::Physics::Gravity();
    EXPECT_FLOAT_EQ(G(), saved.y);
    engine::Physics::SetGravity(Vector3{0, -20, 0});
    EXPECT_FLOAT_EQ(Hpm::Pnt(V3::O, V3::O, 1).y, -10);
    // 10 * 10 / (2 * 20) = 2.5. Below, an apex of 5 needs vy = sqrt(2 * 20 * 5) = 10 * sqrt(2).
    EXPECT_FLOAT_EQ(Hpm::V0H(Vector3{0, 10, 0}), 2.5f);
    float time = 0, ang = 0;
    const Vector3 v0 = Hpm::H({0, 0, 0}, {6, 0, 0}, 5, time, ang);
    EXPECT_FLOAT_EQ(v0.y, 10 * std::sqrt(2.0f));
    ExpectNear(Hpm::Pnt({0, 0, 0}, v0, time), {6, 0, 0}, 1e-3f, "landing under stronger gravity");
    engine::Physics::SetGravity(saved);
}

} // namespace
