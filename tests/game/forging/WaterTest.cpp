/*
 * Checks that water scrolls its texture on physics steps even after the game is over, starting
 * from the offset its material already has and writing the running values back to the renderer's
 * material.
 */
#include "ForgingFixture.h"

#include "game/forging/Water.h"

#include <cmath>

namespace {

class WaterTest : public ForgingFixture {};

TEST_F(WaterTest, ScrollsFromItsOwnOffsetEveryPhysicsStepWhateverTheState) {
    Water* water = nullptr;
    track = [&] {
        engine::SceneObject* sea = engine::SceneObject::Create("Water");
        auto material = engine::Material::Create();
        material->SetMainTextureOffset({0.25f, 0.5f});
        sea->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        water = sea->AddComponent<Water>();
    };
    Load();
    GameController::State = GameState::GameOver;
    EXPECT_FLOAT_EQ(water->CurrX, 0.25f);
    EXPECT_FLOAT_EQ(water->CurrY, 0.5f);
    const float x0 = water->CurrX, y0 = water->CurrY;
    Frame(60);
    // The step count comes from the x distance, since one second of frames may hold 49 or 50 steps
    // of 0.02 s; y is then checked against that same count.
    const int steps = static_cast<int>(std::lround((water->CurrX - x0) / (0.02f * Water::SpeedX)));
    EXPECT_GE(steps, 49);
    EXPECT_NEAR(water->CurrY, y0 - steps * 0.02f * Water::SpeedY, 1e-6f); // v goes the other way
    const engine::Vector2 offset =
        water->GetComponent<engine::MeshRenderer>()->GetMaterial()->MainTextureOffset();
    EXPECT_FLOAT_EQ(offset.x, water->CurrX);
    EXPECT_FLOAT_EQ(offset.y, water->CurrY);
}

} // namespace
