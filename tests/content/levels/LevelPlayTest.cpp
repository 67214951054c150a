#include "content/levels/LevelReport.h"
#include "engine/platform/DataPaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Levels 1-100, each from a fresh install with its number as the seed, played through the input
// path by the pilot and by a player who taps play and never steers.
TEST(LevelPlayTest, ThePilotCompletesNearlyAllOfTheFirstHundredAndANonSteererNone) {
    TempDir dir;
    engine::DataPaths::SetDataDir(dir.Path());
    int done = 0, never = 0;
    float early = 0, late = 0;
    for (int level = 1; level <= 100; ++level) {
        content::Pilot::Attempt a = content::LevelReport::Play(level, content::Pilot::Style::Careful);
        content::Pilot::Attempt n = content::LevelReport::Play(level, content::Pilot::Style::NeverSteer);
        EXPECT_EQ(a.level, level);
        done += a.completed ? 1 : 0;
        never += n.completed ? 1 : 0;
        EXPECT_FALSE(n.completed) << "level " << level << " finished without steering";
        if (level <= 3) early += a.time / 3;
        if (level >= 31 && level <= 34) late += a.time / 4;
    }
    engine::DataPaths::SetDataDir("");
    EXPECT_GE(done, 95);
    EXPECT_EQ(never, 0);
    EXPECT_LT(early, 30);
    EXPECT_GT(late, early + 10);
}

} // namespace
