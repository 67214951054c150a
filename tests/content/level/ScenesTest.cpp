/*
 * Takes the game from its start scene into "Main" and on to a second attempt, and checks the
 * report that a run writes about itself. The scenes have to be registered before the first load,
 * and the frames between the steps matter, because a scene change asked for during a frame shows
 * only once that frame has ended. One test supplies a remote configuration and gets to "Main" in a
 * single frame; the other has none and sits out the wait.
 */
#include "content/level/Scenes.h"
#include "content/run/RunReport.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

#include <gtest/gtest.h>

namespace {

class ScenesTest : public GameFixture {
protected:
    // Presses the named button where it is on screen, for one frame.
    void Tap(const char* name) {
        engine::SceneObject* o = engine::SceneManager::Find(name);
        ASSERT_NE(o, nullptr) << name;
        auto c = o->GetComponent<engine::RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the button's centre.
        engine::Vector2 at((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        // No frame runs after the release, so a check straight after Tap sees what the press alone
        // has done.
        engine::Input::FeedPointerUp(at);
    }
};

TEST_F(ScenesTest, StartUpSceneReachesMainAndAReplayStartsItAgain) {
    content::RegisterScenes();
    engine::RemoteConfig::SetSource(WriteFile("rc.json", R"({"ab_test_key": "b"})"));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    Frame();
    ASSERT_EQ(engine::SceneManager::ActiveScene().Name(), content::MainScene);
    Frame();
    EXPECT_EQ(GameController::State, GameState::Starting);
    EXPECT_NE(A::Player(), nullptr);
    // Fatal on a wrong size, because the next line reads element 0.
    ASSERT_EQ(A::Characters().size(), 1u);
    EXPECT_EQ(A::Characters()[0].Get(), A::Player());
    EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "b");
    EXPECT_EQ(Progression().back(), R"({"status":"Start","name":"level_00001"})");

    // A touch beside the play button does not start play; the button does.
    PointerDown();
    Frame();
    PointerUp();
    Frame();
    EXPECT_TRUE(A::IsStarting());
    Tap("PlayButton");
    EXPECT_TRUE(A::IsPlaying());
    A::LevelCompleted();
    A::Replay(0);
    Frame(3);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), content::MainScene);
    EXPECT_TRUE(A::IsStarting());
    // Completing level 1 moved the game on, so the second attempt is at level 2.
    EXPECT_EQ(GameController::Level, 2);
    // The controllers of the first attempt are gone with their scene: one of each.
    EXPECT_EQ(engine::SceneManager::FindAllOfType<GameController>().size(), 1u);
    EXPECT_EQ(engine::SceneManager::FindAllOfType<CanvasController>().size(), 1u);
}

TEST_F(ScenesTest, RunReportSaysWhatWasLoadedAndWhen) {
    content::RegisterScenes();
    // Added before the load so that the report also catches the start scene, which loads before
    // any frame.
    content::RunReport& report = engine->AddModule(std::make_unique<content::RunReport>());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    Frame(130); // no remote configuration: "Main" after 2 s
    std::vector<std::string> lines = report.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "scene \"Init\" loaded before the first frame");
    // Finding the text at position 0 makes this a prefix test; the rest of the line may vary. Two
    // seconds are 120 frames, so the change comes at the end of frame 121.
    EXPECT_EQ(lines[1].rfind("scene \"Main\" loaded at the end of frame 121", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "remote configuration not ready, A/B test variable \"default\"");
    EXPECT_EQ(lines[3], "game state Starting, level 1, 130 frame(s) run");
}

} // namespace
