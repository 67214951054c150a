#include "PlayerFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

#include <cmath>
#include <vector>

namespace {

class MovementTest : public PlayerFixture {
protected:
    // Holds the pointer at x and moves it by dx pixels, one frame.
    void Drag(float dx) {
        // Reading the current position first lets drags add up: from 360, Drag(500) and then
        // Drag(-100) leave the pointer at 760.
        engine::Vector2 p = engine::Input::PointerPosition();
        engine::Input::FeedPointerMove({p.x + dx, p.y});
        Frame();
    }
    int GotoCount() const {
        int n = 0;
        engine::SceneManager::VisitActiveObjects([&n](engine::SceneObject& o) {
            if (o.Name() == "Goto") ++n;
            return true;
        });
        return n;
    }
};

TEST_F(MovementTest, RunsSpeedTimesFixedStepEveryRenderedFrame) {
    LoadAndPlay();
    EXPECT_TRUE(movement->ControlAble);
    EXPECT_FLOAT_EQ(movement->GetSpeed(), 10);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1);
    const float z0 = Z();
    // Each frame moves 10 * 0.02 = 0.2 units; scaling by the frame time of 1/60 would give 10
    // units over these 60 frames, not 12.
    Frame(60);
    EXPECT_NEAR(Z() - z0, 10 * 0.02f * 60, 1e-3f); // 12 units per second at 60 frames
}

TEST_F(MovementTest, SteeringConvergesAndLeansOutsideTheDeadZone) {
    for (float dx : {100.0f, -100.0f}) {
        SCOPED_TRACE(dx);
        // Reloading for each direction puts x and targetX back to 0, so the target is just dx *
        // 0.02, here 2 or -2.
        LoadAndPlay();
        Drag(dx);
        const float target = dx * kSensitivity;
        EXPECT_FLOAT_EQ(movement->targetX, target);
        // Held still: the target stays, x closes in, the model leans towards the move.
        bool leaned = false, straightened = false;
        float widest = 0;
        for (int i = 0; i < 120; ++i) {
            Frame();
            ASSERT_FLOAT_EQ(movement->targetX, target);
            const float lean = Signed(Lean());
            const float gap = std::abs(target - X());
            // While x is more than 0.01 away, the lean must have the sign of the drag; closer in,
            // falling below half of the widest lean counts as straightening.
            if (gap > 0.01f) {
                EXPECT_GT(lean * dx, 0) << "frame " << i;
                leaned = true;
                widest = std::max(widest, std::abs(lean));
            } else if (std::abs(lean) < widest * 0.5f) {
                straightened = true;
            }
        }
        EXPECT_TRUE(leaned);
        EXPECT_TRUE(straightened);
        EXPECT_NEAR(X(), target, 1e-3f);
        EXPECT_LE(widest, 24.01f);
        EXPECT_NEAR(Signed(Lean()), 0, 0.5f);
    }
}

// A drag past the corridor's edge is not stored: the target stops at the edge, so the first
// frame of a drag back already moves the runner back.
TEST_F(MovementTest, TheTargetStaysInsideTheCorridorSoADragBackRespondsAtOnce) {
    struct Swipe {
        float dx;     // pixels, over four frames, then held still
        float target; // targetX after it
    };
    const struct {
        const char* name;
        std::vector<Swipe> swipes;
    } cases[] = {
        {"three past the left edge, then right", {{-400, -6.8f}, {-400, -6.8f}, {-400, -6.8f}, {100, -4.8f}}},
        {"past the right edge, then left", {{400, 6.8f}, {-100, 4.8f}}},
        {"full width each way", {{700, 6.8f}, {-700, -6.8f}}},
        {"up to the edge and back", {{200, 4}, {200, 6.8f}, {-50, 5.8f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadAndPlay();
        engine::Input::FeedPointerUp(engine::Input::PointerPosition());
        Frame();
        for (const Swipe& s : c.swipes) {
            const engine::Vector2 from(s.dx < 0 ? 700.0f : 0.0f, 300);
            engine::Input::FeedPointerMove(from);
            engine::Input::FeedPointerDown(from);
            Frame();
            const float before = X();
            Drag(s.dx / 4);
            // Anywhere but further into the edge it stands at, the runner moves in the first frame.
            if (std::abs(s.target - before) > 1e-3f) {
                EXPECT_GT((X() - before) * s.dx, 0) << "swipe " << s.dx << ": moves at once";
            }
            for (int i = 0; i < 3; ++i) Drag(s.dx / 4);
            EXPECT_NEAR(movement->targetX, s.target, 1e-4f) << "swipe " << s.dx;
            for (int i = 0; i < 60; ++i) {
                Frame();
                ASSERT_LE(std::abs(X()), Movement::kCorridor);
            }
            EXPECT_NEAR(X(), s.target, 1e-3f) << "swipe " << s.dx;
            engine::Input::FeedPointerUp(engine::Input::PointerPosition());
            Frame();
        }
    }
}

TEST_F(MovementTest, PushedOutsideIsPutBackWithoutSteeringThatFrame) {
    LoadAndPlay();
    for (float side : {1.0f, -1.0f}) {
        player->GetTransform().SetPosition({6.9f * side, 0, Z()});
        // Read before the drag, which would shift the target one unit further outwards if steering
        // were still applied.
        const float target = movement->targetX;
        Drag(50 * side);
        EXPECT_FLOAT_EQ(X(), 6.78f * side);
        EXPECT_FLOAT_EQ(movement->targetX, target) << "no steering from outside";
    }
}

TEST_F(MovementTest, NothingOutsidePlayNotEvenThePointer) {
    Load();
    // Control and speed are switched on by hand, so only the game state is left to hold the runner
    // still.
    movement->ControlAble = true;
    movement->SetSpeed(1);
    engine::Input::FeedPointerMove({500, 300});
    const float z0 = Z();
    Frame(3);
    EXPECT_NEAR(Z(), z0, 1e-4f);
    EXPECT_FLOAT_EQ(movement->lastFrameFingerPositionX, 0);
}

TEST_F(MovementTest, PointMovesLeaveNoGotoBehind) {
    enum class End { Arrive, Cancel, CancelSilently };
    for (End end : {End::Arrive, End::Cancel, End::CancelSilently}) {
        SCOPED_TRACE(static_cast<int>(end));
        Load();
        GameController::State = GameState::Playing;
        int calls = 0;
        movement->GoToPosition(engine::Vector3(0, 0, 3), 0.1f, [&calls] { ++calls; });
        EXPECT_EQ(GotoCount(), 1);
        EXPECT_FLOAT_EQ(movement->GetSpeed(), 10);
        if (end == End::Arrive)
            Frame(40);
        else
            movement->Cancel(end == End::CancelSilently);
        Frame(); // destruction lands at the end of a frame
        EXPECT_EQ(GotoCount(), 0);
        EXPECT_FALSE(movement->targetPos);
        EXPECT_FLOAT_EQ(movement->GetSpeed(), 0);
        // Arriving and a plain cancel both report through the callback exactly once; only a silent
        // cancel skips it.
        EXPECT_EQ(calls, end == End::CancelSilently ? 0 : 1);
        if (end == End::Arrive) {
            EXPECT_NEAR(Z(), 3, 0.2f);
        }
    }
}

TEST_F(MovementTest, ANewPointMoveReplacesTheOldMarker) {
    Load();
    GameController::State = GameState::Playing;
    movement->GoToPosition(engine::Vector3(0, 0, 30), 0.1f);
    movement->GoToPosition(engine::Vector3(2, 0, 30), 0.1f);
    Frame();
    EXPECT_EQ(GotoCount(), 1);
}

TEST_F(MovementTest, FacingMoveIgnoresTheTargetsHeight) {
    Load();
    GameController::State = GameState::Playing;
    // The target hangs 50 units up, so aiming straight at it would pitch the runner and lift it
    // off the floor.
    engine::SceneObject* high = engine::SceneObject::Create("Beacon");
    high->GetTransform().SetPosition({3, 50, 6});
    bool arrived = false;
    movement->GoToPosition(&high->GetTransform(), 0.3f, 0.5f, [&arrived] { arrived = true; });
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    float highestY = 0;
    for (int i = 0; i < 200 && !arrived; ++i) {
        Frame();
        highestY = std::max(highestY, player->GetTransform().Position().y);
        EXPECT_NEAR(player->GetTransform().Forward().y, 0, 1e-3f);
    }
    ASSERT_TRUE(arrived);
    EXPECT_LT(highestY, 0.2f);
    EXPECT_NEAR(X(), 3, 0.35f);
    EXPECT_NEAR(Z(), 6, 0.35f);
    EXPECT_FALSE(movement->ControlAble) << "automatic moves never hand control back";
    // Steering picks up from where the move ended instead of pulling the runner back to an old
    // target.
    EXPECT_NEAR(movement->targetX, X(), 1e-4f);
}

TEST_F(MovementTest, NoLookSlideKeepsTheHeadingAndIsNotClampedToTheCorridor) {
    Load();
    GameController::State = GameState::Playing;
    const engine::Quaternion before = player->GetTransform().Rotation();
    bool arrived = false;
    // x = 8 lies beyond the 6.78 limit that steering obeys.
    movement->GoToPosition(engine::Vector3(8, 0, 4), true, 1, [&arrived] { arrived = true; });
    for (int i = 0; i < 200 && !arrived; ++i) Frame();
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(X(), 8, 0.11f);
    EXPECT_TRUE(player->GetTransform().Rotation() == before);
    EXPECT_FALSE(movement->NoLookTaget.has_value());
}

TEST_F(MovementTest, RayTests) {
    track = [] { PlayerFixture::Box("Post", {0, 0.9f, 2}, {1, 0.4f, 0.4f}); };
    Load();
    Frame(10); // settle on the floor
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_FALSE(movement->IsOnAir());
    // The post's near face is at 2 - 0.2 = 1.8, so a reach of 3 hits it and a reach of 1 falls
    // short.
    engine::Collider* front = movement->FrontRayCast(3);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetSceneObject().Name(), "Post");
    EXPECT_EQ(movement->FrontRayCast(1), nullptr);

    player->GetTransform().SetPosition({0, 1.5f, 0}); // ground 2.5 below the ray start
    EXPECT_FALSE(movement->IsGrounded());
    EXPECT_TRUE(movement->IsOnAir());
    // Between the two limits: the ground is 1.5 below the ray start, too far to be grounded and
    // too near to be in the air.
    player->GetTransform().SetPosition({0, 0.5f, 0});
    EXPECT_FALSE(movement->IsGrounded());
    EXPECT_FALSE(movement->IsOnAir());
}

// A steered runner never ends a frame inside a wall, whichever way it meets it: from the side
// (slowly or in one wide drag, through a thin wall), at an angle, or head-on. It slides along
// the wall: the part of the move along the face is kept.
TEST_F(MovementTest, WallsStopTheRunnerFromEverySideAndItSlidesAlongThem) {
    struct Case {
        const char* what;
        engine::Vector3 centre, size;
        float yaw;      // degrees about y
        float drag;     // pixels, one frame after the start
        float minDz;    // forward travel in 90 frames at least
        float maxDz;    // and at most
        float farSideX; // x the runner must never pass (towards the drag)
    };
    const float full = 10 * 0.02f * 90; // 18 units
    const Case cases[] = {
        {"side, slowly", {2, 0.8f, 10}, {1, 1.6f, 40}, 0, 150, full - 0.01f, full + 0.01f, 1.5f},
        {"side, one wide drag", {1.2f, 0.8f, 10}, {0.2f, 1.6f, 40}, 0, 800, full - 0.01f, full + 0.01f, 1.1f},
        {"side, to the left", {-2, 0.8f, 10}, {1, 1.6f, 40}, 0, -400, full - 0.01f, full + 0.01f, -1.5f},
        {"angled, steered into it", {2, 0.8f, 8}, {1, 1.6f, 14}, -30, 400, 3, full, 99},
        {"angled, running straight", {0.5f, 0.8f, 8}, {1, 1.6f, 14}, -30, 0, 3, full, 99},
        {"head-on", {0, 0.8f, 6}, {6, 1.6f, 1}, 0, 0, 5.5f - 0.4f - 0.02f, 5.5f - 0.4f, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* wall = nullptr;
        track = [&] {
            wall = Box("Wall", c.centre, c.size);
            wall->GetTransform().SetRotation(engine::Quaternion::Euler(0, c.yaw, 0));
        };
        LoadAndPlay();
        const float z0 = Z();
        Drag(c.drag);
        [&] { // ASSERTs end this case only
            for (int i = 0; i < 90; ++i) {
                Frame();
                // The capsule's axis stays a radius away from the wall's box.
                engine::Vector3 local =
                    wall->GetTransform().InverseTransformPoint(player->GetTransform().Position());
                const float ox = std::max(std::abs(local.x) - c.size.x / 2, 0.0f);
                const float oz = std::max(std::abs(local.z) - c.size.z / 2, 0.0f);
                ASSERT_GE(std::sqrt(ox * ox + oz * oz), 0.4f - 0.02f)
                    << "frame " << i << " at " << X() << ", " << Z();
                if (c.drag > 0) {
                    ASSERT_LT(X(), c.farSideX);
                } else if (c.drag < 0) {
                    ASSERT_GT(X(), c.farSideX);
                }
            }
        }();
        EXPECT_GE(Z() - z0, c.minDz - 0.2f); // the frame of the drag is not counted
        EXPECT_LE(Z() - z0, c.maxDz + 0.2f);
    }
}

// What moves (obstacles, enemies) is not a wall: the runner reaches it, so its hit still counts.
TEST_F(MovementTest, BodiesAreNotWalls) {
    track = [] { MakeObstacle({0, 0, 4}); };
    LoadAndPlay();
    Frame(60);
    EXPECT_GT(Z(), 3.5f);
}

} // namespace
