/*
 * Plays the main scene through fed pointer, key and text input, stepping frames by hand, and reads
 * the outcome from the game state, the runner's position, the stored data and the scene's objects.
 * SetUp leaves each test on the menu, so a test that needs a run taps PlayButton first. Tests that
 * depend on insets or developer mode set them and then load the scene a second time. Page
 * visibility and insets are shared static state, which TearDown puts back.
 */
#include "content/feel/DevMode.h"
#include "content/level/Scenes.h"
#include "engine/app/PageVisibility.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

#include <gtest/gtest.h>

namespace {

// The controls of "Main" as a player meets them: the name field, the play button, dragging,
// Escape.
class MainControlsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        content::RegisterScenes();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
        Frame(2);
    }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle. The check is EXPECT
    // because ASSERT cannot be used in a function that returns a value; a missing object therefore
    // fails the test and yields a default vector. The object must carry a RectTransform, as that
    // pointer is used unchecked.
    engine::Vector2 Centre(const char* name) {
        engine::SceneObject* o = engine::SceneManager::Find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        auto c = o->GetComponent<engine::RectTransform>()->WorldCorners();
        return engine::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    }
    // Press and release each get a frame of their own, so the game can see the button held before
    // it is let go.
    void Tap(engine::Vector2 at) {
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        engine::Input::FeedPointerUp(at);
        Frame();
    }
    // Runs even when an ASSERT ends the test early, so a hidden page or insets cannot carry over
    // into the next test.
    void TearDown() override {
        engine::PageVisibility::SetHidden(false);
        engine::Screen::SetInsets({});
        GameFixture::TearDown();
    }
    void Key(engine::KeyCode k) {
        engine::Input::FeedKeyDown(k);
        Frame();
        engine::Input::FeedKeyUp(k);
        Frame();
    }
};

TEST_F(MainControlsTest, TheTypedNameIsKeptWhenThePlayButtonStartsTheRun) {
    Tap(Centre("PlayerName"));
    EXPECT_TRUE(A::IsStarting()); // the field only edits
    // The result must be exactly "Ada", so these six backspaces have to remove whatever name the
    // field already holds.
    for (int i = 0; i < 6; ++i) engine::Input::FeedText("\b");
    engine::Input::FeedText("Ada");
    Frame();
    Tap(Centre("PlayButton"));
    ASSERT_TRUE(A::IsPlaying());
    EXPECT_EQ(ExtensionTypeCast::Str(Data::PlayerName), "Ada");
    ASSERT_NE(A::Player(), nullptr);
    ASSERT_TRUE(A::Player()->data);
    // The name has to reach both the stored data and the runner's own data.
    EXPECT_EQ(A::Player()->data->name, "Ada");
}

TEST_F(MainControlsTest, ADragSteersAndEscapePausesAndResumes) {
    Tap(Centre("PlayButton"));
    ASSERT_TRUE(A::IsPlaying());
    Player* p = A::Player();
    ASSERT_NE(p, nullptr);
    // A drag across the whole screen would cross the corridor (20 units): 180 pixels to the right.
    engine::Vector2 at(engine::Screen::Width() * 0.3f, 300);
    engine::Input::FeedPointerMove(at);
    engine::Input::FeedPointerDown(at);
    Frame();
    for (int i = 0; i < 18; ++i) {
        at.x += 10;
        engine::Input::FeedPointerMove(at);
        Frame();
    }
    // The finger stays down without moving while the runner catches up with the drag; measuring at
    // once could find it still on its way.
    Frame(30);
    engine::Input::FeedPointerUp(at);
    // Travel is pixels times 20 over the screen width: on a screen 720 wide, 180 pixels would give
    // 5 units.
    EXPECT_NEAR(p->GetTransform().Position().x, 180.0f * 20.0f / static_cast<float>(engine::Screen::Width()),
                0.3f);

    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(A::IsPause());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    float z = p->GetTransform().Position().z;
    Frame(30);
    // Thirty frames still run during the pause, so an unchanged z shows that the run is frozen,
    // not that no frames passed.
    EXPECT_FLOAT_EQ(p->GetTransform().Position().z, z);
    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Frame(10);
    EXPECT_GT(p->GetTransform().Position().z, z);
}

TEST_F(MainControlsTest, HidingThePageMidRunPausesOnThePauseScreenWithTheCountdownHeld) {
    Frame(10);
    engine::PageVisibility::SetHidden(true); // on the menu: nothing to pause
    engine::PageVisibility::SetHidden(false);
    Frame();
    EXPECT_TRUE(A::IsStarting());
    Tap(Centre("PlayButton"));
    ASSERT_TRUE(A::IsPlaying());
    Frame(30);
    // Leaves the prefs dirty on purpose; without a pending change the later check for clean prefs
    // would prove nothing.
    ExtensionData::Set(Data::Coin, 7); // progress not yet written
    ASSERT_TRUE(engine::Prefs::IsDirty());
    const float counted = A::CC().time;
    engine::PageVisibility::SetHidden(true);
    // No frame has run since the page was hidden, so both the muting and the write must happen
    // inside SetHidden itself.
    EXPECT_TRUE(engine::Audio::OutputPaused());
    EXPECT_FALSE(engine::Prefs::IsDirty()) << "the progress is written as the page goes";
    // No frames run while hidden; the first ones after the return show the pause screen.
    engine::PageVisibility::SetHidden(false);
    EXPECT_FALSE(engine::Audio::OutputPaused());
    Frame(30);
    EXPECT_TRUE(A::IsPause());
    engine::SceneObject* pause = engine::SceneManager::Find("Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->IsActiveInHierarchy());
    // This time counts upwards during play. Equality with the value taken before hiding means that
    // neither the hiding nor the thirty frames after the return used up any of it.
    EXPECT_FLOAT_EQ(A::CC().time, counted);
    Tap(Centre("ResumeButton"));
    EXPECT_TRUE(A::IsPlaying());
    Frame(30);
    EXPECT_GT(A::CC().time, counted);
}

TEST_F(MainControlsTest, WithInsetsEveryButtonStaysInsideTheSafeAreaAndShadesStillCoverTheScreen) {
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // Four different values, so that an inset applied to the wrong side can show up.
    const engine::SafeInsets in{30, 120, 40, 90};
    engine::Screen::SetInsets(in);
    content::DevMode::on = true; // the settings button too
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
    Frame(2);
    content::DevMode::on = false;
    // Corner 0 is held against the left and bottom insets and corner 2 against the right and top,
    // with half a unit allowed for rounding. The ASSERT leaves just this lambda, so the caller
    // goes on to the next name.
    auto inside = [&](const char* name) {
        engine::SceneObject* o = engine::SceneManager::Find(name);
        ASSERT_NE(o, nullptr) << name;
        auto c = o->GetComponent<engine::RectTransform>()->WorldCorners();
        EXPECT_GE(c[0].x, in.left - 0.5f) << name;
        EXPECT_GE(c[0].y, in.bottom - 0.5f) << name;
        EXPECT_LE(c[2].x, w - in.right + 0.5f) << name;
        EXPECT_LE(c[2].y, h - in.top + 0.5f) << name;
    };
    for (const char* name : {"PlayButton", "SettingsButton", "PlayerName"}) inside(name);
    Tap(Centre("PlayButton"));
    ASSERT_TRUE(A::IsPlaying());
    Frame(2);
    for (const char* name : {"PauseButton", "LevelBar", "Score"}) inside(name);
    Tap(Centre("PauseButton"));
    ASSERT_TRUE(A::IsPause());
    inside("ResumeButton");
    // Looked up as a child of Pause, since the shade must ignore the insets that its neighbour
    // ResumeButton keeps to, and span the screen from 0 to its full width and height.
    engine::Transform* shade = engine::SceneManager::Find("Pause")->GetTransform().Find("Shade");
    ASSERT_NE(shade, nullptr);
    auto c = shade->GetSceneObject().GetComponent<engine::RectTransform>()->WorldCorners();
    EXPECT_NEAR(c[0].x, 0, 0.5f);
    EXPECT_NEAR(c[0].y, 0, 0.5f);
    EXPECT_NEAR(c[2].x, w, 0.5f);
    EXPECT_NEAR(c[2].y, h, 0.5f);
}

// Swipes past the corridor's edge are not stored: after three full-width swipes to the left the
// first swipe to the right moves the runner at once.
TEST_F(MainControlsTest, ASwipeBackFromTheEdgeSteersAtOnce) {
    Tap(Centre("PlayButton"));
    ASSERT_TRUE(A::IsPlaying());
    Player* p = A::Player();
    ASSERT_NE(p, nullptr);
    const float w = static_cast<float>(engine::Screen::Width());
    // Moves the finger in five equal steps, one per frame, then holds it so the runner can settle
    // before the release. Returns how far the runner moved in the first step alone, which is what
    // tells an immediate response from a delayed one.
    auto swipe = [&](float from, float to, int holdFrames) {
        engine::Vector2 at(from, 300);
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        const float before = p->GetTransform().Position().x;
        float first = before;
        for (int i = 1; i <= 5; ++i) {
            at.x = from + (to - from) * static_cast<float>(i) / 5;
            engine::Input::FeedPointerMove(at);
            Frame();
            if (i == 1) first = p->GetTransform().Position().x;
        }
        Frame(holdFrames);
        engine::Input::FeedPointerUp(at);
        Frame();
        return first - before;
    };
    // Each swipe asks for almost 20 units, but the runner stops at -6.8. If the excess were kept,
    // the target would lie near -60 and the swipe back would seem to do nothing.
    for (int i = 0; i < 3; ++i) swipe(w - 1, 0, 20);
    EXPECT_NEAR(p->GetTransform().Position().x, -6.8f, 0.05f);
    // A quarter of the width is worth 5 units, so the first of the five steps asks for 1 unit;
    // more than 0.1 of it must show in that frame.
    EXPECT_GT(swipe(0, w / 4, 40), 0.1f); // moves right in the first frame
    EXPECT_NEAR(p->GetTransform().Position().x, -6.8f + 5, 0.1f);
}

// The tuning panel's buttons are for developers: they show only with --dev.
TEST_F(MainControlsTest, TheSettingsButtonsShowOnlyInDeveloperMode) {
    EXPECT_EQ(engine::SceneManager::Find("SettingsButton"), nullptr);
    content::DevMode::on = true;
    // Loaded again because SetUp's scene came up with developer mode off. The flag is static, so
    // it is cleared once the scene has started.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
    Frame(2);
    content::DevMode::on = false;
    EXPECT_NE(engine::SceneManager::Find("SettingsButton"), nullptr);
}

TEST_F(MainControlsTest, TheSettingsButtonOpensTheTuningPanelAndDoneClosesIt) {
    content::DevMode::on = true;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
    Frame(2);
    content::DevMode::on = false;
    Tap(Centre("SettingsButton"));
    EXPECT_TRUE(A::IsSettings());
    engine::SceneObject* panel = engine::SceneManager::Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(engine::SceneManager::Find("ColorPicker"), nullptr);
    Tap(Centre("DoneButton"));
    EXPECT_TRUE(A::IsStarting());
    // The panel is still read through the earlier pointer: closing must deactivate the object, not
    // destroy it.
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(MainControlsTest, EveryTemplateThePartsLoadByPathIsThere) {
    for (const char* path : {"Main/Floor", "Main/Iron", "Main/Saw", "Main/Orgos", "Main/Sword", "Main/Bot",
                             "Main/FollowName", "Main/AddScore", "Main/Effect"})
        EXPECT_NE(engine::Templates::Load(path), nullptr) << path;
    // A lower bound, so adding more shop templates does not break the test.
    EXPECT_GE(engine::Templates::LoadAll("Shop").size(), 3u);
}

} // namespace
