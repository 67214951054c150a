/*
 * Drops boxes with different names onto a chest and checks which of them complete the level.
 */
#include "ForgingFixture.h"

#include "game/forging/Chest.h"

namespace {

using engine::Vector3;

class ChestTest : public ForgingFixture {};

TEST_F(ChestTest, TheChestCompletesTheLevelOnlyForCubeExactly) {
    track = [] { Box("Chest", {-10, 0.5f, 10}, {2, 1, 2})->AddComponent<Chest>(); };
    const struct {
        const char* name;
        bool completes;
    } cases[] = {{"Cube (1)", false}, {"Cube1", false}, {"cube", false}, {"Cube", true}};
    for (const auto& c : cases) {
        LoadAndPlay();
        for (int drop = 0; drop < 2; ++drop) {
            GameController::State = GameState::Playing; // every hit counts, not only the first
            // The chest's top is at y = 1 and the cube's underside at 1.35, so it falls 0.35. The
            // two drops land at x = -10.5 and -9.5, both on the chest and clear of each other.
            engine::SceneObject* cube = Box(c.name, {-10.5f + drop * 1.0f, 1.6f, 10}, {0.5f, 0.5f, 0.5f});
            cube->AddComponent<engine::RigidBody>();
            Frame(40);
            EXPECT_EQ(GameController::State == GameState::LevelCompleted, c.completes)
                << c.name << " drop " << drop;
        }
    }
}

} // namespace
