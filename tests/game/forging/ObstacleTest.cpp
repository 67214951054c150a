/*
 * Checks that an obstacle turns at a constant rate even after the game is over, first exactly over
 * a single frame and then over a full second.
 */
#include "ForgingFixture.h"

#include "game/forging/Obstacle.h"

namespace {

class ObstacleTest : public ForgingFixture {};

TEST_F(ObstacleTest, SpinsFourHundredFiftyDegreesASecondWhateverTheState) {
    Obstacle* obstacle = nullptr;
    track = [&] { obstacle = engine::SceneObject::Create("Spinner")->AddComponent<Obstacle>(); };
    Load();
    GameController::State = GameState::GameOver;
    const engine::Quaternion start = obstacle->GetTransform().Rotation();
    Frame();
    // One frame's time: 7.5 degrees about its own y.
    EXPECT_TRUE(obstacle->GetTransform().Rotation() == start * engine::Quaternion::Euler({0, 7.5f, 0}));
    Frame(59);
    // Angle reports at most 180 degrees, so whole turns drop out.
    EXPECT_NEAR(engine::Quaternion::Angle(start, obstacle->GetTransform().Rotation()), 90, 0.1f); // 360 + 90
}

} // namespace
