/*
 * Drives the screen controller through a small scene and checks which panels are visible, what
 * they print and which state the game is in. SetUp registers the scenes, Begin loads one and runs
 * a start-up frame, and Playing goes on to start a run. Pause, Resume, Replay and the result
 * screens take a delay and act in a later frame even when it is 0, so a Frame call has to stand
 * between such a call and its check. The tests also share static state: the game state, time limit
 * and player name in GameController, the stored data and the time scale.
 */
#include "game/ui/CanvasController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/level/LevelSpawner.h"
#include "game/player/BotSpawner.h"
#include "game/player/Player.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/HudTime.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Main"-like screens: a start menu with the name input, a head-up display with the countdown,
// both game-over screens, the new-best, level-completed and pause panels.
class CanvasControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The function runs at each load, not here, so every load builds a new set of objects.
        engine::SceneManager::Register("Screens", [](engine::Scene&) {
            engine::SceneObject::Create("GameController")->AddComponent<GameController>();
            engine::SceneObject::Create("LevelSpawner")->AddComponent<LevelSpawner>();
            engine::SceneObject::Create("BotSpawner")->AddComponent<BotSpawner>();
            engine::SceneObject::Create("Player")->AddComponent<Player>();
            engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
            canvas->GetSceneObject().AddComponent<engine::Canvas>();
            auto panel = [&](const char* name) {
                return &engine::RectTransform::Create(name, canvas)->GetSceneObject();
            };
            // Makes a numeric label under the given parent. Its text component is linked by hand,
            // and the tests read the printed number through that link.
            auto number = [&](engine::SceneObject* parent, const char* name) {
                engine::SceneObject* o =
                    &engine::RectTransform::Create(name, &parent->GetComponent<engine::RectTransform>()[0])
                         ->GetSceneObject();
                FormatTxt* f = o->AddComponent<FormatTxt>();
                f->txt = o->AddComponent<engine::Text>();
                return f;
            };
            CanvasController* cc = canvas->GetSceneObject().AddComponent<CanvasController>();
            cc->menu = panel("Menu");
            engine::SceneObject* name =
                &engine::RectTransform::Create("PlayerName", cc->menu->GetComponent<engine::RectTransform>())
                     ->GetSceneObject();
            // The input is not assigned to the controller here. The tests expect playerNameInp to
            // be set after start-up, so the controller has to find it by itself.
            name->AddComponent<engine::InputField>();
            cc->hud = panel("Hud");
            cc->hudScore = number(cc->hud.Get(), "Score");
            engine::SceneObject* time =
                &engine::RectTransform::Create("Time", cc->hud->GetComponent<engine::RectTransform>())
                     ->GetSceneObject();
            cc->hudTime = time->AddComponent<HudTime>();
            cc->hudTime->txt = time->AddComponent<engine::Text>();
            // Goes through the addresses of the two references so that one body can fill both.
            // Comparing the address picks the object's name.
            for (auto* ref : {&cc->gameOverComplete, &cc->gameOverUnCompleted}) {
                engine::SceneObject* p =
                    panel(ref == &cc->gameOverComplete ? "GameOverComplete" : "GameOverUnCompleted");
                *ref = p->AddComponent<GameOver>();
                (*ref)->score = number(p, "Score");
                (*ref)->best = number(p, "Best");
            }
            engine::SceneObject* nb = panel("NewBest");
            cc->newBest = nb->AddComponent<NewBest>();
            cc->newBest->score = number(nb, "Score");
            engine::SceneObject* lc = panel("LevelCompleted");
            cc->levelCompleted = lc->AddComponent<LevelCompleted>();
            cc->levelCompleted->level = number(lc, "Level");
            // With 0 the level screen stays up until something else replays; a test below waits
            // 300 frames to prove it.
            cc->levelCompleted->time = 0;
            cc->pause = panel("Pause");
        });
        // Holds a single object, whose presence tells the tests that Main was loaded.
        engine::SceneManager::Register("Main",
                                       [](engine::Scene&) { engine::SceneObject::Create("Reloaded"); });
    }

    CanvasController& Begin() {
        engine::SceneManager::LoadSceneNow("Screens");
        // References filled in at start-up, such as the name input, are empty before this frame.
        Frame(); // start-up of every script
        return A::CC();
    }
    // Starts the run through the game controller, not through CanvasController::Play, which would
    // also store the name from the input.
    CanvasController& Playing() {
        Begin();
        A::GC().Play();
        return A::CC();
    }
    // Reads the object's own flag, so a hidden parent would not count.
    static bool Visible(const engine::Ref<engine::SceneObject>& o) { return o->IsActiveSelf(); }
    template <class T> static bool Visible(const engine::Ref<T>& c) {
        return c->GetSceneObject().IsActiveSelf();
    }
    static std::string TimeText() { return A::CC().hudTime->txt->text; }
};

TEST_F(CanvasControllerTest, StartShowsOnlyTheMenuWithTheStoredName) {
    // Has to come before Begin, because the name is read from the store at start-up.
    ExtensionData::Set(Data::PlayerName, std::string("Zed"));
    CanvasController& cc = Begin();
    EXPECT_TRUE(Visible(cc.menu));
    for (bool shown : {Visible(cc.hud), Visible(cc.gameOverComplete), Visible(cc.gameOverUnCompleted),
                       Visible(cc.newBest), Visible(cc.levelCompleted), Visible(cc.pause)})
        EXPECT_FALSE(shown);
    ASSERT_TRUE(cc.playerNameInp);
    EXPECT_EQ(cc.playerNameInp->GetText(), "Zed");
    EXPECT_EQ(GameController::PlayerName, "Zed");

    // Switching to the head-up display works inside the call, so no frame is needed before the
    // checks.
    cc.ShowHud();
    EXPECT_FALSE(Visible(cc.menu));
    EXPECT_TRUE(Visible(cc.hud));
}

TEST_F(CanvasControllerTest, TheCountdownShowsTheTimeLeftAndEndsTheRunAtZero) {
    CanvasController& cc = Playing();
    ASSERT_EQ(GameController::GameTime, 120);
    // A frame lasts 1/60 s, so 60 frames use up one second: 120 - 1 = 119 s, shown as 01:59.
    Frame(60);
    EXPECT_EQ(TimeText(), "01:59");
    // After one more frame about 0.93 s are left. The display drops the fraction, so it reads
    // 00:00 while the run is still going.
    cc.time = 119.05f; // into the last second
    Frame();
    EXPECT_EQ(TimeText(), "00:00");
    EXPECT_TRUE(A::IsPlaying());

    // One frame of about 0.017 s brings the time to roughly 120.007, past the limit of 120, and
    // the run ends.
    cc.time = 119.99f;
    Frame();
    EXPECT_EQ(TimeText(), "00:00");
    EXPECT_TRUE(A::IsGameOver());
    Frame();                                   // the result screen after the controller's wait of 0
    EXPECT_TRUE(Visible(cc.gameOverComplete)); // the run counts as complete
    EXPECT_FALSE(Visible(cc.gameOverUnCompleted));
    EXPECT_FALSE(Visible(cc.hud));
    const float stopped = cc.time;
    Frame(10);
    EXPECT_EQ(cc.time, stopped); // not Playing any more
}

TEST_F(CanvasControllerTest, WithoutACountdownWidgetThereIsNoTimeLimit) {
    CanvasController& cc = Begin();
    cc.hudTime = nullptr;
    // A limit of 0.05 s would be used up after about three frames. The 30 frames below pass
    // without an end, and the clock doesn't even start.
    GameController::GameTime = 0.05f;
    A::GC().Play();
    Frame(30);
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(cc.time, 0);
}

TEST_F(CanvasControllerTest, PauseFreezesTheCountdownAndResumeRestoresTheState) {
    CanvasController& cc = Playing();
    Frame(30);
    cc.Pause(0);
    EXPECT_FALSE(Visible(cc.pause)); // never inside the call
    Frame();
    EXPECT_TRUE(Visible(cc.pause));
    EXPECT_TRUE(A::IsPause());
    // The state to go back to is kept here while the game is paused; Resume relies on it.
    EXPECT_EQ(cc.tmpGs, GameState::Playing);
    Frame(); // the time scale applies from the next frame
    const float frozen = cc.time;
    const std::string shown = TimeText();
    Frame(120);
    EXPECT_EQ(cc.time, frozen);
    EXPECT_EQ(TimeText(), shown);

    cc.Resume(0);
    Frame();
    EXPECT_FALSE(Visible(cc.pause));
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The restored time scale takes effect one frame late, so a second frame makes sure that time
    // has moved.
    Frame(2);
    EXPECT_GT(cc.time, frozen);
}

TEST_F(CanvasControllerTest, PausingTwiceBeforeResumingStillReturnsToPlay) {
    CanvasController& cc = Playing();
    cc.Pause(0);
    Frame();
    // If the second call saved the current state as well, it would overwrite Playing with Pause,
    // and Resume would then leave the game paused.
    cc.Pause(0); // the pause key after the button
    Frame();
    EXPECT_TRUE(A::IsPause());
    cc.Resume(0);
    Frame();
    EXPECT_TRUE(A::IsPlaying());
}

TEST_F(CanvasControllerTest, PauseAndResumeWithoutAPausePanelDoNothing) {
    CanvasController& cc = Playing();
    cc.pause = nullptr;
    cc.Pause(0);
    Frame(2);
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    GameController::State = GameState::Pause; // as if paused by other means
    // Resume normally sets the scale to 1, so 0.5 surviving shows that the call did nothing at
    // all.
    engine::Time::SetTimeScale(0.5f);
    cc.Resume(0);
    Frame(2);
    EXPECT_TRUE(A::IsPause());
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(CanvasControllerTest, ResultScreensWaitTheirDelayAndKeepTheHudUntilThen) {
    CanvasController& cc = Playing();
    // The first argument is the delay in seconds, the next two are the score and the best, and the
    // last one picks the complete screen.
    cc.GameOver(2, 12, 30, 1, {}, true);
    Frame(119); // 1.98 s
    EXPECT_TRUE(Visible(cc.hud));
    EXPECT_FALSE(Visible(cc.gameOverComplete));
    // Now 121 frames have passed, about 2.02 s, which is just beyond the delay of 2 s.
    Frame(2);
    EXPECT_FALSE(Visible(cc.hud));
    EXPECT_TRUE(Visible(cc.gameOverComplete));
    EXPECT_EQ(cc.gameOverComplete->score->txt->text, "12");
    EXPECT_EQ(cc.gameOverComplete->best->txt->text, "30");
}

TEST_F(CanvasControllerTest, EachResultScreenShowsItsValues) {
    {
        // Each block loads the scene anew and takes the new controller, so a screen shown by one
        // block can't affect the next.
        CanvasController& cc = Playing();
        cc.NewBest(0, 44, 3, {});
        EXPECT_FALSE(Visible(cc.newBest)); // a wait of 0 still ends in the next frame
        Frame();
        EXPECT_TRUE(Visible(cc.newBest));
        EXPECT_FALSE(Visible(cc.hud));
        EXPECT_EQ(cc.newBest->score->txt->text, "44");
    }
    {
        CanvasController& cc = Playing();
        cc.LevelCompleted(0, 7, {});
        Frame();
        EXPECT_TRUE(Visible(cc.levelCompleted));
        EXPECT_EQ(cc.levelCompleted->level->txt->text, "7");
        Frame(300); // a delay of 0 on the screen: it never replays by itself
        EXPECT_EQ(engine::SceneManager::Find("Reloaded"), nullptr);
    }
    {
        CanvasController& cc = Playing();
        // With false as the last argument the other game-over screen has to appear.
        cc.GameOver(0, 5, 9, 2, {}, false);
        Frame();
        EXPECT_TRUE(Visible(cc.gameOverUnCompleted));
        EXPECT_FALSE(Visible(cc.gameOverComplete));
    }
}

TEST_F(CanvasControllerTest, AMissingResultPanelChangesNothing) {
    CanvasController& cc = Playing();
    // Each panel is removed just before the call that would show it. The head-up display must
    // stay, since hiding it without a result screen would leave the player with nothing.
    cc.gameOverUnCompleted = nullptr;
    cc.GameOver(0, 1, 1, 1, {}, false);
    cc.newBest = nullptr;
    cc.NewBest(0, 1, 1, {});
    cc.levelCompleted = nullptr;
    cc.LevelCompleted(0, 1, {});
    Frame(2);
    EXPECT_TRUE(Visible(cc.hud));
    EXPECT_FALSE(Visible(cc.gameOverComplete));
}

TEST_F(CanvasControllerTest, PlayStoresTheTypedNameEvenWhenEmpty) {
    CanvasController& cc = Begin();
    // Start-up fills the input from the store, so it is cleared only after Begin. An empty name
    // counts as a choice and must be stored as it is, not replaced by the earlier one.
    cc.playerNameInp->SetText("");
    cc.Play();
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(GameController::PlayerName, "");
    EXPECT_EQ(ExtensionTypeCast::Str(Data::PlayerName), "");
    ASSERT_TRUE(A::Player()->data);
    EXPECT_EQ(A::Player()->data->name, "");
    EXPECT_TRUE(A::Player()->data->isPlayer);
    EXPECT_FALSE(Visible(cc.menu));
    EXPECT_TRUE(Visible(cc.hud));
}

TEST_F(CanvasControllerTest, PlayWithoutANameInputStoresTheCurrentName) {
    // This scene has no panels, no name input, no player and no spawners, so Play also has to cope
    // with all of those being absent.
    engine::SceneManager::Register("Bare", [](engine::Scene&) {
        engine::SceneObject::Create("GameController")->AddComponent<GameController>();
        engine::SceneObject::Create("CanvasController")->AddComponent<CanvasController>();
    });
    engine::SceneManager::LoadSceneNow("Bare");
    Frame();
    EXPECT_FALSE(A::CC().playerNameInp);
    // Set after the start-up frame, because start-up loads the name from the store and would
    // overwrite it.
    GameController::PlayerName = "Kept";
    A::CC().Play();
    EXPECT_EQ(ExtensionTypeCast::Str(Data::PlayerName), "Kept");
    EXPECT_TRUE(A::IsPlaying());
}

TEST_F(CanvasControllerTest, ReplayReloadsMainInTheNextFrameAtFullSpeed) {
    CanvasController& cc = Playing();
    // With time stopped, a wait of 0 must still end in the next frame, and the reloaded scene must
    // not inherit the stopped clock.
    engine::Time::SetTimeScale(0);
    cc.Replay(0);
    EXPECT_EQ(engine::SceneManager::Find("Reloaded"), nullptr);
    Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_NE(engine::SceneManager::Find("Reloaded"), nullptr);
}

} // namespace
