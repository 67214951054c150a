/*
 * Checks angle arithmetic in degrees with small tables of inputs and expected floats. Results are
 * often left unwrapped on purpose: an answer such as 370 or -340 records which way round the
 * circle the value was reached, so equality modulo 360 would not be enough. The tests share no
 * state and can run in any order. The input row is streamed into the failure message, because one
 * loop covers many rows.
 */
#include "toolkit/Ang.h"

#include <gtest/gtest.h>

namespace {

// With cw true the result lies in [a, a + 360), so 10 from 350 becomes 370. With cw false it lies
// in (a - 360, a], so 20 from 0 becomes -340. The start itself belongs to the window, which is why
// 720 from 0 gives 0 and not 360.
TEST(Ang, RepWindowsRunInTheChosenDirection) {
    struct R {
        float f, a;
        bool cw;
        float out;
    };
    const R cases[] = {{10, 350, true, 370}, {10, 350, false, 10}, {-20, 0, false, -20},
                       {20, 0, false, -340}, {720, 0, true, 0},    {365, 0, true, 5}};
    for (const R& c : cases)
        EXPECT_FLOAT_EQ(Ang::Rep(c.f, c.a, c.cw), c.out) << c.f << " " << c.a << " " << c.cw;
    // IsNear asks whether the given direction is the short one: 0 to 90 is 90 degrees upwards but
    // 270 downwards.
    EXPECT_TRUE(Ang::IsNear(0, 90, true));
    EXPECT_FALSE(Ang::IsNear(0, 90, false));
    EXPECT_TRUE(Ang::IsNear(0, 270, false));
    EXPECT_TRUE(Ang::IsNear(350, 10, true));
}

// The result is b - a brought into (-180, 180]. An exact half turn is +180 from either side, while
// 0 to 181 flips to -179.
TEST(Ang, DifferencesTakeTheShortWay) {
    struct D {
        float a, b, out;
    };
    const D cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                       {180, 0, 180}, {0, 181, -179}, {-720, 30, 30}};
    for (const D& c : cases) EXPECT_FLOAT_EQ(Ang::Dis(c.a, c.b), c.out) << c.a << " " << c.b;
}

TEST(Ang, LerpAndMoveTheShortOrTheForcedWay) {
    EXPECT_FLOAT_EQ(Ang::Lerp(350, 10, 0.5f), 360);        // short way, not wrapped
    EXPECT_FLOAT_EQ(Ang::Lerp(350, 10, 0.5f, false), 180); // forced the long way round
    EXPECT_FLOAT_EQ(Ang::Lerp(350, 10, 0.5f, true), 360);
    EXPECT_FLOAT_EQ(Ang::Lerp(10, 350, 2), -10); // t clamped
    EXPECT_FLOAT_EQ(Ang::Lerp(10, 350, 0.5f, true), 180);

    EXPECT_FLOAT_EQ(Ang::Move(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Ang::Move(350, 10, 100), 370); // lands on the unwrapped target
    EXPECT_FLOAT_EQ(Ang::Move(350, 10, 5, false), 345);
    EXPECT_FLOAT_EQ(Ang::Move(350, 10, 500, false), 10);
    EXPECT_FLOAT_EQ(Ang::Move(10, 350, 5, true), 15);
}

// Both end points count as inside, and swapping them changes nothing. For 90 to 270, exactly half
// a turn, the arc runs upwards through 200.
TEST(Ang, IsBetTestsTheShortArc) {
    struct B {
        float f, a, b;
        bool in;
    };
    const B cases[] = {{45, 0, 90, true},    {135, 0, 90, false},   {45, 90, 0, true},    {-45, 0, 90, false},
                       {5, 350, 20, true},   {340, 350, 20, false}, {365, 350, 20, true}, {0, 0, 90, true},
                       {90, 0, 90, true},    {200, 90, 270, true},  {10, 90, 270, false}, {100, 0, 170, true},
                       {-100, 0, 170, false}};
    for (const B& c : cases) EXPECT_EQ(Ang::IsBet(c.f, c.a, c.b), c.in) << c.f << " " << c.a << " " << c.b;
}

// The flag does not pick the arc: 300 lies on the downward way from 350 to 20, yet it is outside
// because the short arc runs through 0.
TEST(Ang, IsBetWithDirectionFollowsTheShorterArc) {
    struct B {
        float f, a, b;
        bool cw, in;
    };
    const B cases[] = {{45, 0, 90, true, true},      {45, 0, 90, false, true}, {135, 0, 90, false, false},
                       {135, 0, 90, true, false},    {5, 350, 20, true, true}, {5, 350, 20, false, true},
                       {300, 350, 20, false, false}, {0, 0, 90, true, true}};
    for (const B& c : cases)
        EXPECT_EQ(Ang::IsBet(c.f, c.a, c.b, c.cw), c.in) << c.f << " " << c.a << " " << c.b << " " << c.cw;
}

TEST(Ang, ClampKeepsTheShortArcAndSendsOthersToItsFarEnd) {
    struct C {
        float f, a, b, out;
    };
    const C cases[] = {{45, 0, 90, 45},   {100, 0, 90, 90},    {350, 0, 90, 90}, // outside: the far end
                       {5, 350, 20, 365}, {340, 350, 20, 380}, {45, 90, 0, 45}};
    for (const C& c : cases)
        EXPECT_FLOAT_EQ(Ang::Clamp(c.f, c.a, c.b), c.out) << c.f << " " << c.a << " " << c.b;
}

// A heading is 90 - ang wrapped into [0, 360), so 180 gives -90 and then 270. Without the flag the
// angle is just wrapped.
TEST(Ang, HeadingsAndLooks) {
    struct H {
        float ang;
        bool heading;
        float out;
    };
    const H cases[] = {{0, true, 90},  {90, true, 0},    {180, true, 270}, {-90, true, 180},
                       {45, true, 45}, {370, false, 10}, {-30, false, 330}};
    for (const H& c : cases) EXPECT_FLOAT_EQ(Ang::HeadingOrReal(c.ang, c.heading), c.out) << c.ang;

    // LookDown uses only the x and z offsets, so the differing y values must not matter.
    // LookForward uses x and y and ignores the 47 units of z.
    const engine::Vector3 o{1, 2, 3};
    EXPECT_FLOAT_EQ(Ang::LookDown(o, engine::Vector3{2, 9, 3}, false), 0);
    EXPECT_FLOAT_EQ(Ang::LookDown(o, engine::Vector3{2, 9, 3}, true), 90);
    EXPECT_FLOAT_EQ(Ang::LookDown(o, engine::Vector3{1, 0, 4}, true), 0);
    EXPECT_FLOAT_EQ(Ang::LookDown(o, engine::Vector3{0, 0, 3}, true), 270);
    EXPECT_FLOAT_EQ(Ang::LookForward(o, engine::Vector3{1, 3, 50}, false), 90);

    const engine::Vector3 p = Ang::V3(2, 90);
    // The cosine of 90 degrees is not exactly zero in float, hence the tolerance on x alone.
    EXPECT_NEAR(p.x, 0, 1e-6f);
    EXPECT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, 2);
}

} // namespace
