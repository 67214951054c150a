/*
 * Checks small interface parts: a blinking text, a frame counter, a hand moving along a path,
 * buttons and the level-completed screen. Time is driven by running a known number of frames, each
 * 1/60 of a second, so expected values can be counted in frames. The button tests put a recording
 * canvas controller in the scene and compare the calls it received, while the last test uses the
 * real controller and looks for the reloaded scene.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/ui/BlinkText.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/FpsCounter.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/TutorialHand.h"
#include "game/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Remembers the canvas operations the buttons ask for.
class RecordingCanvas : public CanvasController {
public:
    // The overrides note the call and do nothing else, so pressing a button does not pause the
    // game or load a scene during the test. The delays passed in are not kept.
    std::vector<std::string> calls;
    void Pause(float) override { calls.push_back("Pause"); }
    void Resume(float) override { calls.push_back("Resume"); }
    void Play() override { calls.push_back("Play"); }
    void Replay(float) override { calls.push_back("Replay"); }
};

class WidgetsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The canvas gets the same reference resolution, so one canvas unit is one pixel and
        // button sizes can be compared directly with pointer positions.
        engine::Screen::SetSize(1080, 1920);
        canvas = engine::RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<engine::Canvas>()->referenceResolution =
            engine::Vector2(1080, 1920);
    }
    void TearDown() override { GameFixture::TearDown(); }
    engine::RectTransform* canvas = nullptr;
};

TEST_F(WidgetsTest, BlinkTextFadesOutAndBackInATriangleWave) {
    engine::SceneObject* obj = engine::SceneObject::Create("Tap");
    engine::Text* text = obj->AddComponent<engine::Text>();
    text->color = engine::Color(1, 0.5f, 0.25f, 1);
    obj->AddComponent<BlinkText>();
    // The phase turns only once it has passed an end (t is not clamped), so each turn lasts a
    // frame longer: transparent after 1 s, opaque again after about 2 s, fading once more.
    const std::vector<std::pair<int, float>> alphaAfterFrames = {
        {1, 59 / 60.0f}, {30, 30 / 60.0f}, {60, 0}, {90, 28 / 60.0f}, {120, 58 / 60.0f}, {150, 34 / 60.0f}};
    int done = 0;
    for (const auto& [frames, alpha] : alphaAfterFrames) {
        // The table counts frames from the start, so only those not yet run are added.
        Frame(frames - done);
        done = frames;
        // The tolerance is just over two frames of fading, 2 / 60 = 0.033, which leaves room for
        // the late turns.
        EXPECT_NEAR(text->color.a, alpha, 0.035f) << "after " << frames << " frames";
    }
    EXPECT_EQ(text->color.r, 1); // only the alpha changes
    EXPECT_EQ(text->color.g, 0.5f);
}

// Nothing is written until a full second has passed, so 59 frames leave the text empty. The 60th
// writes the count and sets n back to 0 for the next second.
TEST_F(WidgetsTest, FpsCounterShowsTheFramesOfAboutOneSecond) {
    engine::SceneObject* obj = engine::SceneObject::Create("Fps");
    FpsCounter* counter = obj->AddComponent<FpsCounter>();
    counter->fps = obj->AddComponent<FormatTxt>();
    counter->fps->txt = obj->AddComponent<engine::Text>();
    Frame(59);
    EXPECT_EQ(counter->fps->txt->text, "");
    Frame();
    EXPECT_EQ(counter->fps->txt->text, "60");
    EXPECT_EQ(counter->n, 0);
}

TEST_F(WidgetsTest, TutorialHandWalksTheSampledPathAndLoops) {
    engine::SceneObject* obj = engine::SceneObject::Create("Tutorial");
    obj->GetTransform().SetPosition(engine::Vector3(100, 0, 0));
    TutorialHand* hand = obj->AddComponent<TutorialHand>();
    // A square with side 10, so one round is 40 long. Distance 25 covers two sides and half of the
    // third, which gives (5, 10), and 45 is one round plus 5.
    hand->lis = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    EXPECT_EQ(hand->GetPoint(5), engine::Vector3(5, 0, 0));
    EXPECT_EQ(hand->GetPoint(25), engine::Vector3(5, 10, 0));
    EXPECT_EQ(hand->GetPoint(35), engine::Vector3(0, 5, 0)); // the last sample leads back to the first
    EXPECT_EQ(hand->GetPoint(45), engine::Vector3(5, 0, 0));

    engine::SceneObject* picture = engine::SceneObject::Create("Hand");
    engine::SceneObject* path = engine::SceneObject::Create("Path");
    path->GetTransform().SetPosition(engine::Vector3(100, 0, 0));
    TutorialHand* walker = path->AddComponent<TutorialHand>();
    walker->handTf = &picture->GetTransform();
    walker->points = {{0, 0, 0}, {200, 0, 0}, {200, 200, 0}, {0, 200, 0}};
    walker->speed = 60; // one unit of distance per frame
    Frame();            // start-up samples the closed path
    ASSERT_FALSE(walker->lis.empty());
    // The first frame places the hand at distance 0 and moves the distance on afterwards, which is
    // why dis is 11 after 1 + 10 frames. The position of the path's object is added here, while
    // GetPoint above returns points without it.
    EXPECT_EQ(picture->GetTransform().Position(), walker->lis[0] + engine::Vector3(100, 0, 0));
    Frame(10);
    EXPECT_NEAR(walker->dis, 11, 1e-3f);

    hand->lis.clear(); // no path: the hand stays where it is
    hand->handTf = &picture->GetTransform();
    const engine::Vector3 before = picture->GetTransform().Position();
    // Called directly, because a whole frame would also let the walker move the same picture.
    hand->Update();
    EXPECT_EQ(picture->GetTransform().Position(), before);
}

// The last four types are clicked as well to show that they add nothing to the record.
TEST_F(WidgetsTest, ButtonsCallTheCanvasByType) {
    RecordingCanvas* cc = engine::SceneObject::Create("CanvasController")->AddComponent<RecordingCanvas>();
    UIButton* button = engine::SceneObject::Create("Button")->AddComponent<UIButton>();
    for (UIButtonType type :
         {UIButtonType::Pause, UIButtonType::Resume, UIButtonType::Play, UIButtonType::Replay,
          UIButtonType::Settings, UIButtonType::Save, UIButtonType::Done, UIButtonType::Clear}) {
        button->type = type;
        button->Click();
    }
    EXPECT_EQ(cc->calls, (std::vector<std::string>{"Pause", "Resume", "Play", "Replay"}));
}

TEST_F(WidgetsTest, APlayButtonActsWhenTheFingerGoesDown) {
    RecordingCanvas* cc = engine::SceneObject::Create("CanvasController")->AddComponent<RecordingCanvas>();
    engine::RectTransform* rt = engine::RectTransform::Create("Play", canvas);
    rt->SetSizeDelta(engine::Vector2(400, 200)); // centred on the screen
    rt->GetSceneObject().AddComponent<engine::Image>();
    rt->GetSceneObject().AddComponent<UIButton>()->type = UIButtonType::Play;
    Frame();

    // The button reaches 200 to either side of the middle and 100 above and below it, so this
    // point hits it and (10, 10) misses. Fed input is handled by the next frame, so a frame has to
    // follow each feed before the calls are checked.
    engine::Input::FeedPointerDown(engine::Vector2(540, 960));
    Frame();
    EXPECT_EQ(cc->calls, (std::vector<std::string>{"Play"}));
    engine::Input::FeedPointerMove(engine::Vector2(10, 10));
    Frame();
    engine::Input::FeedPointerUp(engine::Vector2(10, 10)); // lifted elsewhere: nothing to cancel
    Frame();
    EXPECT_EQ(cc->calls, (std::vector<std::string>{"Play"}));

    engine::Input::FeedPointerDown(engine::Vector2(10, 10)); // beside the button
    Frame();
    EXPECT_EQ(cc->calls.size(), 1u);
}

// Half a second is 30 frames. The check after 29 shows that nothing happens early, and the two
// further frames leave some slack for the timer and the loading. The object created by the scene
// registered as "Main" is the proof that it was loaded.
TEST_F(WidgetsTest, LevelCompletedReplaysByItselfAfterItsDelay) {
    engine::SceneManager::Register("Main", [](engine::Scene&) { engine::SceneObject::Create("Reloaded"); });
    // The real controller is needed here, since the recording one would note the replay without
    // loading a scene.
    engine::SceneObject::Create("CanvasController")->AddComponent<CanvasController>();
    LevelCompleted* screen = engine::SceneObject::Create("LevelCompleted")->AddComponent<LevelCompleted>();
    screen->time = 0.5f;
    screen->Data(2, {});
    Frame(29);
    EXPECT_EQ(engine::SceneManager::Find("Reloaded"), nullptr);
    Frame(2);
    EXPECT_NE(engine::SceneManager::Find("Reloaded"), nullptr);
}

} // namespace
