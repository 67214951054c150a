/*
 * Drives three player controllers with a scripted finger, frame by frame, and reads back the
 * position, rotation or body velocity that results. Each test spawns its controller in an empty
 * scene, sets GameController::State to Playing, feeds pointer events through Input and then calls
 * Frame, because the effect of an event is only looked for after a frame has run. The runner is
 * checked through its transform, the other two through their rigid body.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameFixture.h"
#include "game/controllers/PlayerBlocksBusterController.h"
#include "game/controllers/PlayerCollectCubesController.h"
#include "game/controllers/PlayerHoleIoController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector2;
using engine::Vector3;

class ControllersTest : public GameFixture {
protected:
    // The collider and body go on before the controller, so they are already on the object when T
    // is added. The runner is spawned without them.
    template <class T> T* Spawn(bool withBody) {
        engine::SceneManager::LoadSceneNow("Empty");
        engine::SceneObject* obj = engine::SceneObject::Create("player");
        if (withBody) {
            obj->AddComponent<engine::SphereCollider>();
            obj->AddComponent<engine::RigidBody>();
        }
        return obj->AddComponent<T>();
    }
    // Frames of dragging `dx` pixels each, with the finger held.
    void Drag(Vector2& finger, float dx, int frames) {
        // The finger is the caller's own variable, so a drag continues from where the last one
        // ended; a frame after each move keeps every step a separate change of dx.
        for (int i = 0; i < frames; ++i) {
            finger.x += dx;
            engine::Input::FeedPointerMove(finger);
            Frame();
        }
    }
};

TEST_F(ControllersTest, RunnerClampsJustInsideItsBandAndKeepsSteering) {
    auto* runner = Spawn<PlayerBlocksBusterController>(false);
    runner->speed = 10;
    Frame(3); // Starting: arms the scheme
    ASSERT_TRUE(runner->isPlaying);
    GameController::State = GameState::Playing;
    runner->dis = 3.0f;
    Vector2 finger(100, 100);
    engine::Input::FeedPointerDown(finger);
    Frame();
    float lean = 0;
    // The band is checked after each step, since a single frame beyond it would not show in the
    // final value. The largest lean is kept because it need not last until the end of the drag.
    for (int i = 0; i < 12; ++i) {
        Drag(finger, 30, 1);
        EXPECT_LE(runner->dis, PlayerBlocksBusterController::Band);
        lean = std::max(lean, runner->tf().LocalRotation().EulerAngles().y);
    }
    EXPECT_FLOAT_EQ(runner->dis, PlayerBlocksBusterController::Inside);
    EXPECT_FLOAT_EQ(runner->tf().Position().x, PlayerBlocksBusterController::Inside);
    EXPECT_GT(runner->tf().Position().z, 0.0f); // it runs on
    EXPECT_GT(lean, 1.0f);                      // leaned right while it moved
    // Released: straightens up and keeps its place.
    engine::Input::FeedPointerUp(finger);
    Frame(120);
    EXPECT_NEAR(runner->tf().LocalRotation().EulerAngles().y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(runner->tf().Position().x, PlayerBlocksBusterController::Inside);
}

TEST_F(ControllersTest, RunnerWithoutLeaningSteersButNeverTurns) {
    auto* runner = Spawn<PlayerBlocksBusterController>(false);
    runner->speed = 10;
    runner->shouldROt = true;
    Frame(3);
    GameController::State = GameState::Playing;
    Vector2 finger(100, 100);
    engine::Input::FeedPointerDown(finger);
    Frame();
    // Six steps of 10 pixels to the left, 60 in all: with shouldROt set the steering still works
    // and only the turning is off.
    Drag(finger, -10, 6);
    EXPECT_LT(runner->dis, -0.5f);
    EXPECT_FLOAT_EQ(runner->tf().Position().x, runner->dis);
    EXPECT_EQ(runner->tf().LocalRotation(), engine::Quaternion::Identity());
    // Outside Playing the rotation is reset.
    GameController::State = GameState::Pause;
    Frame(3);
    EXPECT_EQ(runner->tf().LocalRotation(), engine::Quaternion::Identity());
}

TEST_F(ControllersTest, TrackpadMovesItsTargetWithTheDrag) {
    auto* pad = Spawn<PlayerCollectCubesController>(true);
    GameController::State = GameState::Playing;
    Frame();
    EXPECT_EQ(pad->rb()->Velocity(), Vector3::Zero()); // no drag yet: it stays
    Vector2 finger(100, 100);
    engine::Input::FeedPointerDown(finger);
    Frame();
    finger.x += 100;
    engine::Input::FeedPointerMove(finger);
    Frame();
    EXPECT_NEAR(pad->pos.x, 2.0f, 1e-4f); // 100 pixels at 0.02 units each
    EXPECT_NEAR(pad->pos.z, 0.0f, 1e-4f);
    EXPECT_NEAR(pad->rb()->Velocity().x, 2.0f * 10 / 10, 0.05f); // a fifth of the way to full speed
    // Ten units away or more: full speed.
    finger.x += 500;
    finger.y += 300;
    engine::Input::FeedPointerMove(finger);
    Frame();
    EXPECT_GE(pad->dis, 10.0f);
    EXPECT_NEAR(pad->rb()->Velocity().Magnitude(), 10.0f, 1e-3f);
    // Not playing: stopped.
    GameController::State = GameState::GameOver;
    Frame();
    EXPECT_EQ(pad->rb()->Velocity(), Vector3::Zero());
}

TEST_F(ControllersTest, JoystickDragsItsCentreAndStopsOnRelease) {
    auto* stick = Spawn<PlayerHoleIoController>(true);
    GameController::State = GameState::Playing;
    Vector2 finger(100, 100);
    engine::Input::FeedPointerDown(finger);
    Frame();
    finger.x += 150;
    engine::Input::FeedPointerMove(finger);
    Frame();
    // Pressed at 100, the finger is now at 250. That is further than 100 pixels from the centre,
    // so the centre is pulled along to 250 - 100 = 150.
    EXPECT_NEAR(stick->mp.x, 150.0f, 1e-3f); // 100 pixels behind the finger
    EXPECT_NEAR(stick->mp.y, 100.0f, 1e-3f);
    const Vector3 v = stick->rb()->Velocity();
    EXPECT_NEAR(v.x, 10.0f, 1e-3f); // screen right is world +x, at full speed
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    // Half the radius upwards: half speed towards +z.
    engine::Input::FeedPointerUp(finger);
    Frame();
    EXPECT_EQ(stick->rb()->Velocity(), Vector3::Zero());
    // The new press puts the centre under the finger again, so the 50 pixels below count from
    // there: 50 / 100 of the full speed 10 gives 5.
    engine::Input::FeedPointerDown(finger);
    Frame();
    finger.y += 50;
    engine::Input::FeedPointerMove(finger);
    Frame();
    EXPECT_NEAR(stick->rb()->Velocity().z, 5.0f, 1e-3f);
    EXPECT_NEAR(stick->rb()->Velocity().x, 0.0f, 1e-3f);
}

} // namespace
