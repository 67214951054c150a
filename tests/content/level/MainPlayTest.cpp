#include "content/finish/FinishReward.h"
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/forging/Sword.h"
#include "game/player/AnimationController.h"
#include "game/player/Player.h"

#include <gtest/gtest.h>

namespace {

// Whole runs of the real "Main", headless and seeded, played by the pilot through the input
// path; outcomes are read from the game's state and the stored prefs.
class MainPlayTest : public GameFixture {
protected:
    content::Pilot* pilot = nullptr;

    // A fresh install (empty prefs), the random stream seeded, the start-up scene loaded and
    // the pilot added.
    void Start(unsigned seed, int levels, content::Pilot::Style style = content::Pilot::Style::Careful) {
        engine.reset();
        std::filesystem::remove(dir / engine::Prefs::FileName);
        std::filesystem::remove(dir / engine::ProgressionLog::FileName);
        Relaunch();
        engine::Random::Seed(seed);
        content::RegisterScenes();
        pilot = &engine->AddModule(std::make_unique<content::Pilot>(levels, false, style),
                                   content::Pilot::kOrder);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    }
    // Runs until the pilot is done (or a generous limit).
    void Play(int maxFrames = 60 * 60 * 10) {
        for (int i = 0; i < maxFrames && !pilot->Done(); ++i) Frame();
        ASSERT_TRUE(pilot->Done());
        EXPECT_EQ(pilot->ExitCode(), 0) << (pilot->Failures().empty() ? "" : pilot->Failures()[0]);
    }
    static int StoredLevel() { return ExtensionTypeCast::I(Data::Level); }
    static float StoredScore() { return ExtensionTypeCast::F(Data::Score); }
};

TEST_F(MainPlayTest, PilotCompletesLevelOneForNineSeedsInTen) {
    int completed = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Start(seed, 1);
        Play();
        const auto& a = pilot->Attempts();
        ASSERT_EQ(a.size(), 1u) << "seed " << seed;
        if (!a[0].completed) continue;
        ++completed;
        // The next level and the run's score are stored; analytics saw the completion.
        EXPECT_EQ(StoredLevel(), 2) << "seed " << seed;
        EXPECT_EQ(StoredScore(), a[0].score) << "seed " << seed;
        EXPECT_GT(a[0].score, 0) << "seed " << seed;
        EXPECT_GE(a[0].finishSegment, 1) << "seed " << seed;
        // Analytics saw the completion when the boss first touched the finish, before the bonus of
        // the segment it came to rest in.
        const int atCompletion = static_cast<int>(a[0].score) - 2 * a[0].finishSegment;
        EXPECT_EQ(Progression().back(), R"({"status":"Complete","name":"level_00001","score":)" +
                                            std::to_string(atCompletion) + "}")
            << "seed " << seed;
    }
    EXPECT_GE(completed, 9);
}

TEST_F(MainPlayTest, ThreeLevelsInARowCarryTheScore) {
    Start(7, 3);
    Play();
    const auto& a = pilot->Attempts();
    ASSERT_EQ(a.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(a[i].completed) << "level " << i + 1;
        EXPECT_EQ(a[i].level, i + 1);
    }
    EXPECT_GT(a[2].score, a[0].score);
    EXPECT_EQ(StoredLevel(), 4);
    EXPECT_EQ(StoredScore(), a[2].score);
}

TEST_F(MainPlayTest, WithoutIronTheSwordBreaksInTheFirstRow) {
    for (unsigned seed : {3u, 11u, 29u}) {
        Start(seed, 1, content::Pilot::Style::AvoidIron);
        Play();
        const auto& a = pilot->Attempts();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_FALSE(a[0].completed) << "seed " << seed;
        EXPECT_EQ(a[0].iron, 0) << "seed " << seed;
        EXPECT_EQ(GameController::State, GameState::GameOver);
        // The template's one blade survives the first kill and breaks on the second.
        EXPECT_EQ(GameController::Kills, 2) << "seed " << seed;
        ASSERT_NE(A::Player(), nullptr);
        EXPECT_LT(A::Player()->GetTransform().Position().z, 215) << "seed " << seed;
        EXPECT_EQ(StoredScore(), 0);
        EXPECT_EQ(StoredLevel(), 1);
    }
}

// Taking the sword swaps in its animation set; from the forge to the spin zone the runner runs in
// it (the swap resets the animator's parameters, so a lost speed would leave it gliding in Idle).
TEST_F(MainPlayTest, AfterTheForgeTheRunnerRunsInTheSwordsSet) {
    Start(1, 1);
    Player* p = nullptr;
    for (int i = 0; i < 60 * 60 && !(p && p->grabbingSword); ++i) {
        Frame();
        p = A::Player();
    }
    ASSERT_TRUE(p && p->grabbingSword);
    engine::Animator* animator = p->animationController->animator.Get();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->Controller(), p->grabbingSword->swordAnimation);
    // Running, or slashing the enemies on the way; never standing.
    int running = 0, standing = 0;
    for (int i = 0; i < 60 * 20 && !p->Spin && A::IsPlaying(); ++i) {
        Frame();
        if (i < 10) continue; // into Run from the set's default state
        const bool toRun = animator->IsInTransition() && animator->GetNextStateInfo().IsName("Run");
        if (animator->GetCurrentStateInfo().IsName("Run") || toRun) ++running;
        if (animator->GetCurrentStateInfo().IsName("Idle") && !toRun) ++standing;
    }
    EXPECT_TRUE(p->Spin) << "the spin zone was reached";
    EXPECT_GT(running, 60 * 3);
    EXPECT_EQ(standing, 0);
    Play();
    ASSERT_EQ(pilot->Attempts().size(), 1u);
    EXPECT_TRUE(pilot->Attempts()[0].completed);
}

TEST_F(MainPlayTest, AShortCountdownEndsTheRunAndTheReplayKeepsTheLevel) {
    Start(5, 2);
    // Into "Main", then the time limit cut before the controller's start-up copies it.
    for (int i = 0; i < 600 && engine::SceneManager::ActiveScene().Name() != content::MainScene; ++i) Frame();
    ASSERT_EQ(engine::SceneManager::ActiveScene().Name(), content::MainScene);
    A::GC().gameTime = 4;
    Play();
    const auto& a = pilot->Attempts();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_FALSE(a[0].completed);
    EXPECT_NEAR(a[0].time, 4, 0.1f);
    // The replay reloaded "Main" at the same level (the cut limit was scene data: gone).
    EXPECT_EQ(a[1].level, 1);
    EXPECT_EQ(StoredLevel(), a[1].completed ? 2 : 1);
    EXPECT_GT(a[1].time, 5);
}

} // namespace
