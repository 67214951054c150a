/*
 * Plays whole levels with the automatic pilot and checks what the player is told and paid: the
 * finish bonus, the result lines, the reason for a failure, the countdown and the blade hint.
 * Start() gives each run a fresh engine, empty preferences and a fixed seed; Until() then advances
 * frames to the moment of interest, and the text helpers read the screen. Tests of pure rules do
 * without the pilot and use tables of inputs and expected results.
 */
#include "content/feel/BladeHint.h"
#include "content/feel/Countdown.h"
#include "content/feel/FailReason.h"
#include "content/feel/ResultBreakdown.h"
#include "content/finish/FinishReward.h"
#include "content/level/Layout.h"
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionTypeCast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using content::FinishReward;
using content::Pilot;

// "Main" played by the pilot, headless and seeded, watched frame by frame.
class FeelTest : public GameFixture {
protected:
    // Not owned: the engine holds the module, so the pointer is replaced whenever Start() builds a
    // new engine.
    Pilot* pilot = nullptr;

    // The old engine goes first, then its stored preferences, and only then is a new one launched,
    // so no score, best or level carries over. Seeding comes before the scene is loaded, so that
    // loading already draws from the seeded sequence. The function must return void because
    // ASSERT_TRUE returns from it on failure.
    void Start(unsigned seed, int levels, Pilot::Style style = Pilot::Style::Careful) {
        engine.reset();
        std::filesystem::remove(dir / engine::Prefs::FileName);
        Relaunch();
        engine::Random::Seed(seed);
        content::RegisterScenes();
        pilot = &engine->AddModule(std::make_unique<Pilot>(levels, false, style), Pilot::kOrder);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    }
    // False both for an object that cannot be found and for one that is hidden by itself or by a
    // parent.
    static bool Shows(const char* name) {
        engine::SceneObject* o = engine::SceneManager::Find(name);
        return o && o->IsActiveInHierarchy();
    }
    // Looks at direct children only and returns the text of the first one that has the name and a
    // Text component. A missing panel or child gives an empty string.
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
        // The condition is tested before each frame, so 0 means it already held. Reaching the
        // limit returns the limit itself, which is why callers assert a result below it.
        while (i < limit && !done()) {
            Frame();
            ++i;
        }
        return i;
    }
};

// The ten segments are 3 deep with centres at 101.5, 104.5 and so on, so segment k covers 100 +
// 3(k - 1) to 100 + 3k. For z = 115.5 that is 15.5 / 3 = 5.17, the sixth segment. Points before or
// beyond the finish count as the first or last segment.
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
        // The score before the bonus; the amount paid for the segment is checked against it below.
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
        // The wait is counted in frames at 60 a second, with one extra for the frame in which the
        // cap is noticed.
        EXPECT_LE(waited, static_cast<int>(FinishReward::kRestCap * 60) + 1);
        const int k = FinishReward::LastSegment;
        engine::SceneObject* finish = engine::SceneManager::Find("Finish");
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(k, FinishReward::SegmentAt(finish->GetTransform(), boss->GetTransform().Position().z));
        // Each segment is worth 2 points, so coming to rest in segment 5 adds 10. The stored score
        // must already agree with the running one.
        EXPECT_EQ(GameController::Score, atCompletion + 2.0f * static_cast<float>(k));
        EXPECT_EQ(ExtensionTypeCast::F(Data::Score), GameController::Score);
        EXPECT_GE(ExtensionTypeCast::F(Data::Best), GameController::Score);
        // The screen follows at once, and its breakdown ends on the total.
        EXPECT_LE(Until([] { return Shows("LevelCompleted"); }, 3), 2);
        // Two seconds let the lines finish counting up; read earlier, they would show partial
        // amounts.
        Frame(60 * 2);
        EXPECT_EQ(TextOf("LevelCompleted", "FinishBonus"),
                  "FINISH x" + std::to_string(k) + "   +" + std::to_string(2 * k));
        EXPECT_EQ(TextOf("LevelCompleted", "Total"),
                  "TOTAL   " + std::to_string(static_cast<int>(GameController::Score)));
    }
}

// The arguments after the time are 7 kills, segment 5, a total of 31 and a stored best of 12.
// Lines start one kLineDelay apart and an unstarted line is empty.
TEST(ResultBreakdownLines, CountUpLineByLine) {
    using R = content::ResultBreakdown;
    const auto start = R::At(0, 7, 5, 31, 12);
    EXPECT_EQ(start.kills, "KILLS   +0");
    EXPECT_EQ(start.finish, "");
    EXPECT_EQ(start.total, "");
    // Half of the count time into the second line: the kills are complete, and the finish bonus of
    // 2 * 5 = 10 stands at 5.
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
    // Which panel appears depends on whether the score is a new best, so the reason is looked up
    // on the one that shows.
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
    // Collected over three frames, so that a menu flashing up for a single frame is caught too.
    bool menuSeen = false;
    for (int i = 0; i < 3; ++i) {
        Frame();
        menuSeen = menuSeen || Shows("Menu");
    }
    EXPECT_TRUE(A::IsPlaying());
    EXPECT_FALSE(menuSeen);
    // A failed run does not advance the level.
    EXPECT_EQ(GameController::Level, 1);
}

// The clock is cut to 4 seconds once the main scene is active, so the run ends on time before the
// pilot can finish it.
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
    // At most four minutes of game time at 60 frames a second for the three levels, so a stuck
    // pilot fails the test instead of hanging it.
    for (int i = 0; i < 60 * 60 * 4 && !pilot->Done(); ++i) Frame();
    ASSERT_TRUE(pilot->Done());
    for (const Pilot::Attempt& a : pilot->Attempts()) {
        SCOPED_TRACE("level " + std::to_string(a.level));
        ASSERT_TRUE(a.completed);
        const float countdown = content::Countdown::For(a.level);
        // The controller holds the time of the current level only, so it can be compared just for
        // the last attempt.
        if (&a == &pilot->Attempts().back()) {
            EXPECT_EQ(GameController::GameTime, countdown);
        }
        // For a clean run of 30 seconds the countdown would have to lie between 40.5 and 51
        // seconds.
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

} // namespace
