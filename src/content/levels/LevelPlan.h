#pragma once

#include "content/levels/LevelRecipe.h"

#include <vector>

namespace content {

// Where a recipe's parts stand along the track (z): the sections one after the other from the
// end of the water gap, then the spin zone, the crowd, the boss and its finish.
struct LevelPlan {
    struct Placed {
        SectionKind kind;
        float z;      // where it starts
        float length; // how much road it takes
    };
    std::vector<Placed> sections;
    float spinZ = 0;
    float crowdStart = 0;
    float crowdEnd = 0;
    float bossZ = 0;
    float end = 0;       // past the chest: the road must reach this far
    float cleanRun = 0;  // seconds a run without stops takes
    float countdown = 0; // the recipe's, or 1.5 times a clean run

    static LevelPlan Of(const LevelRecipe& recipe);
    static float Length(SectionKind kind);
    // The centre gap of a funnel stands this far into its section.
    static constexpr float FunnelRowOffset = 14;
    static constexpr float FirstSectionZ = 192; // just past the water gap
};

} // namespace content
