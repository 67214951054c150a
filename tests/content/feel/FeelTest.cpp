#include "content/feel/BladeHint.h"
#include "content/feel/Countdown.h"
#include "content/feel/FailReason.h"
#include "content/feel/ResultBreakdown.h"
#include "content/feel/TimeWarp.h"
#include "content/feel/TrackCamera.h"
#include "content/finish/FinishReward.h"
#include "content/level/Layout.h"
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/camera/CameraController.h"
#include "game/core/A.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/forging/Sword.h"
#include "game/player/Inventory.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using content::FinishReward;
using content::Pilot;

// "Main" played by the pilot, headless and seeded, watched frame by frame.
class FeelTest : public GameFixture {
protected:
    Pilot* pilot = nullptr;

    void Start(unsigned seed, int levels, Pilot::Style style = Pilot::Style::Careful) {
        engine.reset();
        std::filesystem::remove(dir / engine::Prefs::FileName);
        Relaunch();
        engine::Random::Seed(seed);
        content::RegisterScenes();
        pilot = &engine->AddModule(std::make_unique<Pilot>(levels, false, style), Pilot::kOrder);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    }
    static bool Shows(const char* name) {
        engine::SceneObject* o = engine::SceneManager::Find(name);
        return o && o->IsActiveInHierarchy();
    }
    static std::string TextOf(const char* panel, const char* child) {
        engine::SceneObject* p = engine::SceneManager::Find(panel);
        if (!p) return "";
        for (std::size_t i = 0; i < p->GetTransform().ChildCount(); ++i) {
            engine::SceneObject& c = p->GetTransform().GetChild(i)->GetSceneObject();
            if (c.Name() == child)
                if (auto* t = c.GetComponent<engine::Text>()) return t->text;
        }
        return "";
    }
    // Frames until `done` or `limit`; the number run.
    template <class F> int Until(F done, int limit) {
        int i = 0;
        while (i < limit && !done()) {
            Frame();
            ++i;
        }
        return i;
    }
};

TEST(FinishRewardSegment, TheSegmentHoldingAPointOfTheFinish) {
    auto e = std::make_unique<engine::Engine>();
    auto* root = engine::SceneObject::Create("Finish");
    root->GetTransform().SetPosition(engine::Vector3(0, 0, 100));
    for (int i = 0; i < 10; ++i)
        engine::SceneObject::Create("Segment")->GetTransform().SetParent(&root->GetTransform());
    for (int i = 0; i < 10; ++i)
        root->GetTransform()
            .GetChild(static_cast<std::size_t>(i))
            ->SetLocalPosition(engine::Vector3(0, 0, 1.5f + 3.0f * i));
    const struct {
        float z;
        int k;
    } cases[] = {{90, 1}, {100.2f, 1}, {102.9f, 1}, {103.1f, 2}, {115.5f, 6}, {129.9f, 10}, {150, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(FinishReward::SegmentAt(root->GetTransform(), c.z), c.k) << "z " << c.z;
}

// The bonus is the segment where the boss came to rest, the result screen comes only once it
// rests (within the cap), and the stored score and best carry the bonus.
TEST_F(FeelTest, TheFinishPaysForWhereTheBossRestsAndTheResultWaitsForIt) {
    for (unsigned seed : {1u, 4u, 7u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Start(seed, 1);
        ASSERT_LT(Until([] { return A::IsLevelCompleted(); }, 60 * 60), 60 * 60);
        const float atCompletion = GameController::Score;
        engine::SceneObject* boss = nullptr;
        if (auto* reward = engine::SceneManager::FindFirstOfType<FinishReward>())
            boss = &reward->GetSceneObject();
        ASSERT_NE(boss, nullptr);
        // Held back while the boss still moves.
        int waited = 0;
        while (!FinishReward::Rested && waited < 60 * 4) {
            EXPECT_FALSE(Shows("LevelCompleted")) << "frame " << waited;
            Frame();
            ++waited;
        }
        ASSERT_TRUE(FinishReward::Rested);
        EXPECT_LE(waited, static_cast<int>(FinishReward::kRestCap * 60) + 1);
        const int k = FinishReward::LastSegment;
        engine::SceneObject* finish = engine::SceneManager::Find("Finish");
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(k, FinishReward::SegmentAt(finish->GetTransform(), boss->GetTransform().Position().z));
        EXPECT_EQ(GameController::Score, atCompletion + 2.0f * static_cast<float>(k));
        EXPECT_EQ(ExtensionTypeCast::F(Data::Score), GameController::Score);
        EXPECT_GE(ExtensionTypeCast::F(Data::Best), GameController::Score);
        // The screen follows at once, and its breakdown ends on the total.
        EXPECT_LE(Until([] { return Shows("LevelCompleted"); }, 3), 2);
        Frame(60 * 2);
        EXPECT_EQ(TextOf("LevelCompleted", "FinishBonus"),
                  "FINISH x" + std::to_string(k) + "   +" + std::to_string(2 * k));
        EXPECT_EQ(TextOf("LevelCompleted", "Total"),
                  "TOTAL   " + std::to_string(static_cast<int>(GameController::Score)));
    }
}

TEST(ResultBreakdownLines, CountUpLineByLine) {
    using R = content::ResultBreakdown;
    const auto start = R::At(0, 7, 5, 31, 12);
    EXPECT_EQ(start.kills, "KILLS   +0");
    EXPECT_EQ(start.finish, "");
    EXPECT_EQ(start.total, "");
    const auto mid = R::At(R::kLineDelay + R::kCountTime / 2, 7, 5, 31, 12);
    EXPECT_EQ(mid.kills, "KILLS   +7");
    EXPECT_EQ(mid.finish, "FINISH x5   +5");
    EXPECT_EQ(mid.total, "");
    const auto end = R::At(3 * R::kLineDelay + R::kCountTime, 7, 5, 31, 12);
    EXPECT_EQ(end.finish, "FINISH x5   +10");
    EXPECT_EQ(end.total, "TOTAL   31");
    EXPECT_EQ(end.best, "BEST   31"); // the run's score when it beats the stored best
}

// A run without iron breaks its sword in the first row: the screen says so, and TRY AGAIN plays
// the level again at once, without the start menu.
TEST_F(FeelTest, ASwordBrokenRunSaysWhyAndOneTapPlaysAgain) {
    Start(3, 2, Pilot::Style::AvoidIron);
    ASSERT_LT(Until([] { return A::IsGameOver(); }, 60 * 60), 60 * 60);
    EXPECT_EQ(content::FailReason::Current(), content::FailReason::Why::SwordBroken);
    Until([] { return Shows("GameOver") || Shows("NewBest"); }, 10);
    const char* panel = Shows("GameOver") ? "GameOver" : "NewBest";
    ASSERT_TRUE(Shows(panel));
    EXPECT_EQ(TextOf(panel, "Reason"), "SWORD BROKEN");
    EXPECT_NE(TextOf(panel, "ReasonDetail").find("every 2nd kill costs a blade"), std::string::npos);
    // The pilot taps TRY AGAIN; the next "Main" is playing on its first frames, the menu never shown.
    int loads = 0;
    const auto* scene = &engine::SceneManager::ActiveScene();
    ASSERT_LT(
        Until([&] { return &engine::SceneManager::ActiveScene() != scene || loads++ > 60 * 5; }, 60 * 6),
        60 * 6);
    bool menuSeen = false;
    for (int i = 0; i < 3; ++i) {
        Frame();
        menuSeen = menuSeen || Shows("Menu");
    }
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_FALSE(menuSeen);
    EXPECT_EQ(GameController::Level, 1);
}

TEST_F(FeelTest, TheCountdownRunningOutSaysTimesUp) {
    Start(5, 1);
    Until([] { return engine::SceneManager::ActiveScene().Name() == content::MainScene; }, 600);
    A::GC().gameTime = 4;
    ASSERT_LT(Until([] { return A::IsGameOver(); }, 60 * 10), 60 * 10);
    EXPECT_EQ(content::FailReason::Current(), content::FailReason::Why::TimeUp);
    Until([] { return Shows("GameOver") || Shows("NewBest"); }, 10);
    const char* panel = Shows("GameOver") ? "GameOver" : "NewBest";
    EXPECT_EQ(TextOf(panel, "Reason"), "TIME'S UP");
}

// The countdown is about 1.5 times a clean run of the level: it matters to a run that dawdles.
TEST_F(FeelTest, TheCountdownIsAboutOneAndAHalfCleanRuns) {
    Start(4, 3);
    for (int i = 0; i < 60 * 60 * 4 && !pilot->Done(); ++i) Frame();
    ASSERT_TRUE(pilot->Done());
    for (const Pilot::Attempt& a : pilot->Attempts()) {
        SCOPED_TRACE("level " + std::to_string(a.level));
        ASSERT_TRUE(a.completed);
        const float countdown = content::Countdown::For(a.level);
        if (&a == &pilot->Attempts().back()) {
            EXPECT_EQ(GameController::GameTime, countdown);
        }
        EXPECT_GT(countdown / a.time, 1.35f);
        EXPECT_LT(countdown / a.time, 1.7f);
    }
}

TEST(BladeHintShows, FromTheFirstKillInTheFirstLevelsForAFewSeconds) {
    using content::BladeHint;
    const struct {
        int level, kills;
        float since;
        bool shows;
    } cases[] = {
        {1, 0, 0, false}, {1, 1, 0, true}, {3, 2, 3.9f, true}, {1, 3, 4.1f, false}, {4, 1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(BladeHint::Shows(c.level, c.kills, c.since), c.shows)
            << "level " << c.level << ", kills " << c.kills << ", " << c.since << " s";
}

// A kill freezes the game for 50-70 ms of real time: no game time passes (the countdown stands),
// the runner stands where the kill left it; then the game goes on at full speed.
TEST_F(FeelTest, AKillStopsTheGameForAFewFramesAndTheCountdownStands) {
    Start(4, 1);
    ASSERT_LT(Until([] { return GameController::Kills > 0; }, 60 * 60), 60 * 60);
    const float countdown = A::CC().time;
    const engine::Vector3 at = A::Player()->GetTransform().Position();
    int frozen = 0;
    for (Frame(); engine::Time::DeltaTime() == 0 && frozen < 60; Frame()) {
        ++frozen;
        EXPECT_EQ(A::CC().time, countdown);
        EXPECT_EQ(A::Player()->GetTransform().Position(), at);
    }
    EXPECT_GE(frozen / 60.0f, 0.05f - 1e-4f);
    EXPECT_LE(frozen / 60.0f, 0.07f + 1e-4f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 60.0f);
    EXPECT_GT(A::CC().time, countdown);
}

// From the sword's release until the boss lands the game runs slowed (deep, then lighter);
// before and after at full speed, and the level still completes.
TEST_F(FeelTest, TheThrowRunsInSlowMotionFromReleaseUntilTheBossLands) {
    Start(4, 1);
    const auto followsSword = [] {
        const engine::Transform* f = A::CM().followTf.Get();
        return f && f->GetSceneObject().GetComponent<Sword>() != nullptr;
    };
    ASSERT_LT(Until(followsSword, 60 * 60), 60 * 60);
    Frame(2); // asked for in the frame after the release, run from the next
    float slowest = 1, fastest = 0;
    int slowed = 0;
    while (!FinishReward::Landed && slowed < 60 * 12) {
        const float scale = engine::Time::DeltaTime() * 60.0f;
        slowest = std::min(slowest, scale);
        fastest = std::max(fastest, scale);
        Frame();
        ++slowed;
    }
    ASSERT_TRUE(FinishReward::Landed);
    EXPECT_NEAR(slowest, content::TimeWarp::kSlowMotion, 1e-4f);
    EXPECT_NEAR(fastest, content::TimeWarp::kGlide, 1e-4f);
    Frame(2);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 60.0f);
    EXPECT_FALSE(content::TimeWarp::Flying());
    EXPECT_LT(Until([] { return A::IsLevelCompleted() && FinishReward::Rested; }, 60 * 10), 60 * 10);
}

TEST(TimeWarpScale, StoppedSlowedOrFull) {
    using content::TimeWarp;
    EXPECT_EQ(TimeWarp::ScaleFor(true, true, 0), 0);
    EXPECT_EQ(TimeWarp::ScaleFor(false, true, 0), TimeWarp::kSlowMotion);
    EXPECT_EQ(TimeWarp::ScaleFor(false, true, TimeWarp::kStrikeTime + 0.01f), TimeWarp::kGlide);
    EXPECT_EQ(TimeWarp::ScaleFor(false, false, 1), 1);
}

// The camera follows a third of the runner's way off the centre, and tilts so the runner's feet
// sit 70% down the screen whatever the field of view.
TEST(TrackCameraOffsets, ATrackCentredViewWithTheRunnerLow) {
    using content::TrackCamera;
    for (float x : {-6.8f, -3.0f, 0.0f, 4.5f}) EXPECT_FLOAT_EQ(x + TrackCamera::SideOffset(x), x / 3) << x;
    constexpr float kDeg = 3.14159265f / 180;
    for (float fov : {62.0f, 72.4f}) {
        // The rig 9 up and 10.5 back from the runner, in level axes (a rig without a tilt).
        const float pitch = TrackCamera::Pitch(9, 10.5f, fov);
        const float below = std::atan2(9.0f, 10.5f) - pitch * kDeg;
        const float ndc = std::tan(below) / std::tan(fov / 2 * kDeg);
        EXPECT_NEAR(0.5f + ndc / 2, TrackCamera::kFeetAt, 1e-4f) << fov;
        EXPECT_LT(pitch, 33) << "less tilted than the rig (33 degrees): more road ahead";
    }
}

// In the scene: the view stays over the track while the runner steers, and the head-up display
// counts the carried iron.
TEST_F(FeelTest, TheCameraStaysOverTheTrackAndTheHudCountsIron) {
    Start(4, 1);
    int checked = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        Frame();
        Player* p = A::Player();
        engine::Camera* cam = A::Cam();
        if (!A::IsPlaying() || !p || !cam || !p->movement || !p->movement->ControlAble) continue;
        if (A::CM().followTf.Get() != &p->GetTransform()) continue;
        EXPECT_NEAR(cam->GetTransform().Position().x, p->GetTransform().Position().x / 3, 0.2f)
            << "frame " << i;
        const std::string want = "IRON " + std::to_string(p->Inventory ? p->Inventory->Objects.size() : 0);
        EXPECT_EQ(TextOf("IronCount", "Text"), want) << "frame " << i;
        ++checked;
    }
    EXPECT_GT(checked, 60 * 5);
}

// On a 360x780 phone every text of the screens is at least 14 px tall (the tuning panel, a
// developer's tool shown only with --dev, aside).
TEST_F(FeelTest, EveryTextIsAtLeastFourteenPixelsOnASmallPhone) {
    Start(4, 1);
    engine::Screen::SetSize(360, 780);
    Frame(200); // into the run: the head-up display and the menu have both been built
    std::vector<engine::Canvas*> canvases = engine::SceneManager::FindAllOfType<engine::Canvas>();
    ASSERT_FALSE(canvases.empty());
    int seen = 0;
    for (engine::Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactor();
        std::vector<engine::Transform*> todo{&canvas->GetTransform()};
        while (!todo.empty()) {
            engine::Transform* t = todo.back();
            todo.pop_back();
            if (t->GetSceneObject().Name() == "GameSettings") continue;
            for (std::size_t i = 0; i < t->ChildCount(); ++i) todo.push_back(t->GetChild(i));
            if (auto* text = t->GetSceneObject().GetComponent<engine::Text>()) {
                EXPECT_GE(static_cast<float>(text->fontSize) * scale, 14.0f - 1e-3f)
                    << t->GetSceneObject().Name() << " \"" << text->text << "\"";
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 20);
}

} // namespace
