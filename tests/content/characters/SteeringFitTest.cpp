/*
 * Loads the main scene, starts a run and drags the pointer while the window width changes,
 * checking that a drag is scaled by 20 / width. Each width change and its drag step fall into the
 * same frame, so a sensitivity left over from the previous width would show up in targetX.
 */
#include "content/level/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"

#include <gtest/gtest.h>

namespace {

class SteeringFitTest : public GameFixture {
protected:
    // The test's last width is 1080, so the size is put back to 720 by 1280 before the base
    // fixture tears down.
    void TearDown() override {
        engine::Screen::SetSize(720, 1280);
        GameFixture::TearDown();
    }
};

// A full-width drag is worth 20 units of steering at any window width, from the frame in which
// the width changes (a resize, full screen) on.
TEST_F(SteeringFitTest, TheSensitivityFollowsTheScreenWidth) {
    engine::Screen::SetSize(720, 1280);
    content::RegisterScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
    Frame();
    ASSERT_NE(A::Player(), nullptr);
    Movement* m = A::Player()->GetSceneObject().GetComponent<Movement>();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->controlSensitivity, 20.0f / 720);

    A::GC().Play();
    // The press gets a frame of its own, which gives the drag a starting point before the first
    // measured move.
    engine::Input::FeedPointerMove({100, 300});
    engine::Input::FeedPointerDown({100, 300});
    Frame();
    ASSERT_TRUE(A::IsPlaying());
    float x = 100;
    for (int width : {1920, 480, 720, 1080}) {
        engine::Screen::SetSize(width, 1280);
        // Read before the frame, so that only this step's 60 pixels are measured: 60 * 20 / 1920 =
        // 0.625 units at width 1920, and 60 * 20 / 480 = 2.5 at width 480.
        const float target = m->targetX;
        x += 60;
        engine::Input::FeedPointerMove({x, 300});
        Frame();
        EXPECT_FLOAT_EQ(m->controlSensitivity, 20.0f / static_cast<float>(width)) << width;
        EXPECT_NEAR(m->targetX - target, 60 * 20.0f / static_cast<float>(width), 1e-4f) << width;
    }
}

} // namespace
