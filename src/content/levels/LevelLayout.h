#pragma once

#include "content/levels/LevelPlan.h"
#include "content/levels/LevelRecipe.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}
class LevelSpawner;

namespace content {

// The level "Main" lays out this time, kept in the scene for those who read it (the pilot, the
// report): its recipe, where the parts stand, and the walls across the road with their gaps.
// On its first frame, after the level spawner's layout, it keeps as many of the spawner's iron
// pieces, saws and spiked balls as the recipe asks and puts them where the level number says.
// At its start it gives the main camera the sky of the recipe's theme.
class LevelLayout : public engine::Behaviour {
public:
    struct Gap {
        float from, to; // x
    };
    // A wall across the road between z `from` and `to`, passable only in its gaps.
    struct Wall {
        float from, to;
        std::vector<Gap> gaps;
    };

    LevelRecipe recipe;
    LevelPlan plan;
    std::vector<Wall> walls;
    // What the sections add: saws, sliding blocks, balls and bars, read like the spawner's.
    engine::Ref<engine::Transform> hazards;
    engine::Ref<LevelSpawner> spawner;

    void Start() override;
    void Update() override;
    bool Trimmed() const { return trimmed_; }

private:
    bool trimmed_ = false;
};

} // namespace content
