#pragma once

#include "content/levels/LevelPlan.h"
#include "content/levels/LevelRecipe.h"
#include "content/pilot/Pilot.h"

#include <cstdio>
#include <string>

namespace content {

// A designer's table of levels: what each holds and how two players fare, the pilot and one who
// taps play and never steers. Every level is played from a fresh install in its own engine,
// headless, seeded with the level number, in a scratch data directory.
struct LevelReport {
    struct Row {
        LevelRecipe recipe;
        LevelPlan plan;
        Pilot::Attempt careful, never;
    };

    // One attempt at `level` in `style` (stopping a runner held by a wall).
    static Pilot::Attempt Play(int level, Pilot::Style style);
    static Row Of(int level);
    static std::string Header();
    static std::string Line(const Row& row);
    // Prints the table for levels from..to and the totals; 1 when a run failed to finish.
    static int Print(int from, int to, std::FILE* out);
};

} // namespace content
