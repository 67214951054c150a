#include "content/level/Scenes.h"
#include "engine/app/FrameRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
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
    struct Covered {
        float z, gameTime;
    };

    // A fresh seeded run of "Main", started with the play button, then `seconds` of real time
    // of window passes at `hz`: where the runner is and how much game time went by.
    Covered Run(double hz, double seconds) {
        engine.reset();
        std::filesystem::remove(dir / engine::Prefs::FileName);
        Relaunch();
        engine::Random::Seed(7);
        content::RegisterScenes();
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
        engine::FrameRunner runner;
        double now = 0;
        auto passes = [&](double span, double rate) {
            const double from = now;
            const int n = static_cast<int>(std::lround(span * rate));
            for (int i = 1; i <= n; ++i) runner.Pass(*engine, now = from + i / rate);
        };
        passes(0.1, 60);
        auto c =
            engine::SceneManager::Find("PlayButton")->GetComponent<engine::RectTransform>()->WorldCorners();
        engine::Vector2 at((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        passes(0.1, 60);
        engine::Input::FeedPointerUp(at);
        passes(0.1, 60);
        EXPECT_TRUE(A::IsPlaying());
        const float z0 = A::Player()->GetTransform().Position().z, t0 = engine::Time::Now();
        passes(seconds, hz);
        return {A::Player()->GetTransform().Position().z - z0, engine::Time::Now() - t0};
    }
};

TEST_F(MainRenderRateTest, ARunDrawnAtTwentyFramesASecondCoversWhatOneAtSixtyDoes) {
    const Covered at60 = Run(60, 3);
    EXPECT_NEAR(at60.z, 36.0f, 1.0f); // full speed: 12 units a second
    EXPECT_NEAR(at60.gameTime, 3.0f, 0.02f);
    for (double hz : {20.0, 30.0, 144.0}) {
        SCOPED_TRACE(hz);
        const Covered c = Run(hz, 3);
        // The same game frames: at most one frame's travel apart where the last pass ends.
        EXPECT_NEAR(c.z, at60.z, 0.21f);
        EXPECT_NEAR(c.gameTime, at60.gameTime, 0.02f); // so the countdown keeps step with the run
    }
}

} // namespace
