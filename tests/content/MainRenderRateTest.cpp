#include "content/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameRunner.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/player/Player.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// "Main" driven as the desktop window drives it, on a simulated clock: what a second of real
// time covers must not depend on how many pictures the machine draws in it.
class MainRenderRateTest : public GameFixture {
protected:
    engine::FrameRunner runner;
    double now = 0;

    void SetUp() override {
        GameFixture::SetUp();
        content::RegisterScenes();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
        RunFor(0.1, 60);
        auto c =
            engine::SceneManager::Find("PlayButton")->GetComponent<engine::RectTransform>()->WorldCorners();
        engine::Vector2 at((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        RunFor(0.1, 60);
        engine::Input::FeedPointerUp(at);
        RunFor(1.0, 60); // up to full speed
    }
    // Passes of the window loop at `hz` through the next `seconds` of real time, the last at
    // its end.
    void RunFor(double seconds, double hz) {
        const double from = now;
        const int passes = static_cast<int>(std::lround(seconds * hz));
        for (int i = 1; i <= passes; ++i) runner.Pass(*engine, now = from + i / hz);
    }
    struct Covered {
        float distance, gameTime;
    };
    Covered Second(double hz) {
        const float z = A::Player()->GetTransform().Position().z, t = engine::Time::Now();
        RunFor(1.0, hz);
        return {A::Player()->GetTransform().Position().z - z, engine::Time::Now() - t};
    }
};

TEST_F(MainRenderRateTest, ARunDrawnAtTwentyFramesASecondCoversWhatOneAtSixtyDoes) {
    ASSERT_TRUE(A::IsPlaying());
    const Covered at60 = Second(60), at20 = Second(20), at30 = Second(30), again60 = Second(60);
    EXPECT_NEAR(at60.distance, 12.0f, 0.5f); // full speed, 0.2 units per game frame
    for (const Covered& c : {at20, at30, again60}) {
        EXPECT_NEAR(c.distance, at60.distance, 0.25f);
        EXPECT_NEAR(c.gameTime, 1.0f, 0.02f); // so the countdown and the run keep step
    }
}

} // namespace
