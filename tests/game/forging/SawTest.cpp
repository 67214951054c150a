/*
 * Follows one saw from loading through its random delay into its swing, reading the saw's public
 * clock and started flag after each frame. During the delay neither the clock nor the blade may
 * move; afterwards the position follows from the clock, while the rotation builds up frame by
 * frame.
 */
#include "ForgingFixture.h"

#include "game/forging/Saw.h"

#include <cmath>

namespace {

using engine::Vector3;

class SawTest : public ForgingFixture {};

TEST_F(SawTest, ASawStaysStillDuringItsDelayAndThenSwingsEveryFrame) {
    Saw* saw = nullptr;
    track = [&] {
        engine::SceneObject* o = engine::SceneObject::Create("Saw");
        o->GetTransform().SetPosition({0, 0, 50});
        saw = o->AddComponent<Saw>();
        saw->saw = engine::SceneObject::Create("Blade", &o->GetTransform());
        saw->saw->GetTransform().SetLocalPosition({0, 1, 0});
        saw->rotationSpeed = {0, 0, 5};
    };
    engine::Random::Seed(3);
    Load();
    int still = 0;
    while (!saw->started && still < 70) {
        EXPECT_TRUE(saw->saw->GetTransform().LocalPosition() == Vector3(0, 1, 0));
        EXPECT_EQ(saw->time, 0);
        // The checks come before the step, so the frame that starts the saw is not held to the
        // resting pose.
        Frame();
        ++still;
    }
    ASSERT_TRUE(saw->started);
    EXPECT_LE(still, 61); // at most 1 s
    engine::Quaternion spin = saw->saw->GetTransform().LocalRotation();
    for (int i = 0; i < 30; ++i) {
        const float before = saw->time;
        Frame();
        EXPECT_FLOAT_EQ(saw->time, before + 1.0f / 60.0f);
        // Thirty frames add up to 150 degrees about z.
        spin = spin * engine::Quaternion::Euler({0, 0, 5}); // per frame, not per second
        const Vector3 p = saw->saw->GetTransform().LocalPosition();
        EXPECT_NEAR(p.x, 4 * std::sin(saw->time * 2), 1e-5f);
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_TRUE(saw->saw->GetTransform().LocalRotation() == spin);
    }
}

} // namespace
