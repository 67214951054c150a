/*
 * Lets the pilot play one level from the start scene, then compares how often each named sound was
 * started with what such a run must have caused. Run seeds, loads and steps the frames, so a test
 * calls it first and reads the pilot's attempts and the sound counts afterwards. One test takes a
 * completed level and the other a failed run, and each checks that the other's ending stays
 * silent.
 */
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibration.h"
#include "game/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// Whole pilot runs of the real "Main": each event of the run is heard.
class RunSoundsTest : public GameFixture {
protected:
    content::Pilot* pilot = nullptr;
    void Run(unsigned seed, content::Pilot::Style style) {
        engine::Random::Seed(seed);
        content::RegisterScenes();
        pilot = &engine->AddModule(std::make_unique<content::Pilot>(1, false, style), content::Pilot::kOrder);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
        // The cap is 18000 frames, five minutes at 60 a second, so a pilot that gets stuck fails
        // the check below instead of hanging the test.
        for (int i = 0; i < 60 * 60 * 5 && !pilot->Done(); ++i) Frame();
        ASSERT_TRUE(pilot->Done());
    }
};

TEST_F(RunSoundsTest, ACompletedLevelSoundsEveryStepOfTheSwordsRoad) {
    Run(7, content::Pilot::Style::Careful);
    ASSERT_TRUE(pilot->Attempts().at(0).completed);
    for (const char* name : {"pickup", "hammer", "segment", "kill", "music-menu", "music-play"})
        EXPECT_GE(engine::Audio::Starts(name), 1) << name;
    for (const char* name : {"throw", "landing", "completed", "spin"})
        EXPECT_EQ(engine::Audio::Starts(name), 1) << name;
    EXPECT_EQ(engine::Audio::Starts("gameover"), 0);
    EXPECT_EQ(engine::Audio::Starts("broken"), 0);
    // Strictly more than the iron picked up: one request per piece would not be enough.
    EXPECT_GT(engine::Vibration::Requests(), pilot->Attempts().at(0).iron);
}

TEST_F(RunSoundsTest, ABrokenSwordSoundsOnceAndTheRunEndsSadly) {
    Run(3, content::Pilot::Style::AvoidIron);
    ASSERT_FALSE(pilot->Attempts().at(0).completed);
    EXPECT_EQ(engine::Audio::Starts("broken"), 1);
    EXPECT_EQ(engine::Audio::Starts("gameover"), 1);
    EXPECT_EQ(engine::Audio::Starts("pickup"), 0);
    EXPECT_EQ(engine::Audio::Starts("completed"), 0);
}

} // namespace
