/*
 * Drives a camera rig frame by frame and checks where it ends up when it follows, zooms, shakes or
 * blends to a new offset, and how labels follow and turn. The fixture places the target at the
 * origin and the rig at (0, 5, -10), then runs one frame in which the controller measures that
 * offset. The rig follows only in the Playing state, so the zoom, shake and blend tests stay out
 * of it and see those movements alone.
 */
#include "game/camera/CameraController.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/GameFixture.h"
#include "game/camera/CamRot.h"
#include "game/camera/Follow.h"
#include "game/core/A.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// A rig with the main camera as its child at rest, following a target at the origin.
class CameraControllerTest : public GameFixture {
protected:
    SceneObject* target = nullptr;
    SceneObject* rig = nullptr;
    engine::Camera* cam = nullptr;
    CameraController* cm = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // A fixed seed makes whatever is drawn from this generator the same in each run.
        engine::Random::Seed(7);
        engine::SceneManager::LoadSceneNow("Empty");
        target = SceneObject::Create("target");
        rig = SceneObject::Create("rig");
        rig->GetTransform().SetPosition(Vector3(0, 5, -10));
        SceneObject* camObj = SceneObject::Create("camera", &rig->GetTransform());
        camObj->SetTag("MainCamera");
        cam = camObj->AddComponent<engine::Camera>();
        cm = rig->AddComponent<CameraController>();
        // Must be set before the first frame, since the offset is measured there: rig (0, 5, -10)
        // minus target (0, 0, 0).
        cm->followTf = &target->GetTransform();
        Frame(); // start-up
    }
    engine::Transform& Rig() const { return rig->GetTransform(); }
    static void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
};

TEST_F(CameraControllerTest, StartUpMeasuresTheOffsetAndFollowsOnlyWhilePlaying) {
    EXPECT_EQ(cm->offset, Vector3(0, 5, -10));
    target->GetTransform().SetPosition(Vector3(1, 0, 20));
    Frame();
    EXPECT_EQ(Rig().Position(), Vector3(0, 5, -10)) << "not playing: the rig stays";

    GameController::State = GameState::Playing;
    cm->deltaOffset = Vector3(0, 1, 0);
    Frame();
    // (1, 0, 20) + (0, 5, -10) + (0, 1, 0) = (1, 6, 10).
    EXPECT_EQ(Rig().Position(), Vector3(1, 6, 10)) << "rigid: target + offset + extra offset";

    GameController::State = GameState::GameOver;
    target->GetTransform().SetPosition(Vector3(1, 0, 40));
    Frame();
    EXPECT_EQ(Rig().Position(), Vector3(1, 6, 10)) << "frozen at game over";
}

// Moves its object forward in the update pass, after the rig's own creation.
struct Runner : MB {
    // One unit per frame, whatever the frame time, so a rig that lags by one frame is off by
    // exactly 1.
    void Update() override { tf().SetPosition(tf().Position() + Vector3(0, 0, 1)); }
};

TEST_F(CameraControllerTest, TheRigFollowsAfterEveryUpdateOfTheFrame) {
    GameController::State = GameState::Playing;
    // The runner is added after the controller. A rig that followed in the same pass could run
    // first and trail by one unit; exact equality shows that it moves after the updates.
    target->AddComponent<Runner>();
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_EQ(Rig().Position(), target->GetTransform().Position() + Vector3(0, 5, -10)) << "frame " << i;
    }
}

TEST_F(CameraControllerTest, SmoothFollowIsBoundedByItsMaximumSpeedAndSettles) {
    GameController::State = GameState::Playing;
    cm->isSmooth = true;
    target->GetTransform().SetPosition(Vector3(0, 0, 100));
    Vector3 last = Rig().Position();
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float step = Vector3::Distance(last, Rig().Position());
        // One frame may cover at most a sixtieth of the maximum speed; the small extra allows for
        // rounding.
        EXPECT_LE(step, cm->smoothMaxSpeed / 60.0f + 1e-3f) << "frame " << i;
        last = Rig().Position();
    }
    EXPECT_GT(Rig().Position().z, -10.0f);
    target->GetTransform().SetPosition(Vector3(0, 0, 1));
    // Ten seconds are ample for the smoothing to settle at target plus offset, which is 1 - 10 =
    // -9 on z.
    Frame(600);
    ExpectNear(Rig().Position(), Vector3(0, 5, -9), 1e-3f);
}

TEST_F(CameraControllerTest, ZoomTakesOneSecondPerTenUnitsAndASecondZoomDoesNothing) {
    const Vector3 start = Rig().Position();
    const Vector3 goal = start + Vector3(0, 0, 25); // 2.5 s
    cm->Zoom(goal);
    EXPECT_TRUE(CameraController::IsZoom);
    cm->Zoom(start - Vector3(0, 0, 50)); // ignored: a zoom is running
    // 75 of the 150 frames is half the way, 12.5 of 25 units. A frame moves the rig 1/6 unit, so
    // the tolerance of 0.25 allows for about one frame of difference.
    Frame(75);
    ExpectNear(Rig().Position(), start + Vector3(0, 0, 12.5f), 0.25f);
    int frames = 75;
    // The limit of 400 ends the loop if the zoom never finishes, so the test fails instead of
    // hanging.
    while (CameraController::IsZoom && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 150, 1);
    EXPECT_EQ(Rig().Position(), goal);
    // More than three seconds, in which a zoom that had been queued would have moved the rig
    // visibly.
    Frame(200);
    EXPECT_EQ(Rig().Position(), goal) << "the ignored zoom never runs, not even later";
}

TEST_F(CameraControllerTest, ShakeStaysInTheRigsPlaneAndReturnsExactlyToRest) {
    // The rig is turned about all three axes, so a shake along world axes would show up in the dot
    // product with its forward direction.
    Rig().SetRotation(Quaternion::Euler(Vector3(30, 45, 10)));
    engine::Transform& camTf = cam->GetTransform();
    const Vector3 rest = camTf.Position();
    cm->Shake();
    float maxDist = 0;
    int frames = 0;
    // An exactly zero local position marks the end of the shake. The test on frames lets the first
    // round run even if the camera has not moved yet.
    while (camTf.LocalPosition() != Vector3::Zero() || frames == 0) {
        const Vector3 moved = camTf.Position() - rest;
        maxDist = std::max(maxDist, moved.Magnitude());
        // Up to 0.1 on each of two axes gives at most the diagonal, about 0.141.
        EXPECT_LE(moved.Magnitude(), 0.1f * std::sqrt(2.0f) + 1e-5f);
        EXPECT_NEAR(Vector3::Dot(moved, Rig().Forward()), 0.0f, 1e-5f) << "never along the rig's z axis";
        Frame();
        if (++frames > 100) break;
    }
    EXPECT_GT(maxDist, 0.01f);
    EXPECT_NEAR(frames, 30, 1); // 0.5 s
    EXPECT_EQ(camTf.LocalPosition().x, 0.0f);
    EXPECT_EQ(camTf.LocalPosition().y, 0.0f);
    EXPECT_EQ(camTf.LocalPosition().z, 0.0f);
}

TEST_F(CameraControllerTest, SetOffsetReachesItsTargetAndASecondOneStartsWhereTheFirstStopped) {
    const Vector3 startOffset = cm->offset;
    const Quaternion startRot = Rig().Rotation();
    const Vector3 first(0, 10, -11);
    const Quaternion firstRot = Quaternion::Euler(Vector3(40, 0, 0));

    cm->SetOffset(first, Vector3(40, 0, 0), 1);
    // One frame more than the 60 steps of a one-second blend. The values are then compared
    // exactly, so the blend must end on its target and not merely near it.
    Frame(61);
    EXPECT_EQ(cm->offset.x, first.x);
    EXPECT_EQ(cm->offset.y, first.y);
    EXPECT_EQ(cm->offset.z, first.z);
    EXPECT_TRUE(Rig().Rotation() == firstRot);
    EXPECT_FALSE(cm->offsetRoutine);

    // Back to the start, then interrupted half way by another blend.
    cm->offset = startOffset;
    Rig().SetRotation(startRot);
    cm->SetOffset(first, Vector3(40, 0, 0), 1);
    // SetOffset takes the first step itself, so 29 frames bring the blend to step 30 of 60 and the
    // expected offset to (0, 7.5, -10.5).
    Frame(29); // 30 blend steps so far: half a second
    const Vector3 half = cm->offset;
    const Quaternion halfRot = Rig().Rotation();
    ExpectNear(half, Vector3::Lerp(startOffset, first, 0.5f), 1e-3f);
    EXPECT_TRUE(halfRot == Quaternion::Lerp(startRot, firstRot, 0.5f));

    const Vector3 second(3, 4, 5);
    const Quaternion secondRot = Quaternion::Euler(Vector3(0, 90, 0));
    cm->SetOffset(second, Vector3(0, 90, 0), 1);
    // No frame has run since the call, yet the offset is already one sixtieth of the way. It
    // starts from the half-way values, so the switch between blends causes no jump.
    ExpectNear(cm->offset, Vector3::Lerp(half, second, 1.0f / 60.0f));
    EXPECT_TRUE(Rig().Rotation() == Quaternion::Lerp(halfRot, secondRot, 1.0f / 60.0f));
    Frame(61);
    // If the first blend were still running, it would keep writing the offset and the two would
    // fight over it.
    EXPECT_EQ(cm->offset, second) << "the first blend no longer pulls";
    EXPECT_TRUE(Rig().Rotation() == secondRot);
}

TEST_F(CameraControllerTest, ADestroyedFollowedObjectStopsTheFollowQuietly) {
    GameController::State = GameState::Playing;
    target->GetTransform().SetPosition(Vector3(0, 0, 3));
    Frame();
    const Vector3 at = Rig().Position();
    engine::Object::Destroy(target);
    // Several frames pass so that the removal has taken effect and the controller has met the lost
    // target more than once.
    Frame(3);
    // The reference turns empty when its object is destroyed, which is how the follow knows to
    // stop.
    EXPECT_FALSE(cm->followTf);
    EXPECT_EQ(Rig().Position(), at);
    EXPECT_TRUE(logLines.empty());

    SceneObject* next = SceneObject::Create("next");
    next->GetTransform().SetPosition(Vector3(0, 0, 50));
    cm->Follow(&next->GetTransform());
    Frame();
    // The new target gets the offset measured at start-up: (0, 0, 50) + (0, 5, -10). Measuring
    // again here would have left the rig where it stood.
    EXPECT_EQ(Rig().Position(), Vector3(0, 5, 40));
}

TEST_F(CameraControllerTest, LabelsFollowTheirObjectAndFaceTheCamera) {
    Rig().SetRotation(Quaternion::Euler(Vector3(40, 10, 0)));
    SceneObject* label = SceneObject::Create("label");
    Follow* follow = label->AddComponent<Follow>();
    label->AddComponent<CamRot>();
    follow->followTf = &target->GetTransform();
    target->GetTransform().SetPosition(Vector3(2, 3, 4));
    // The state is still Starting, so labels, unlike the rig, follow outside Playing too.
    Frame();
    EXPECT_EQ(label->GetTransform().Position(), Vector3(2, 3, 4));
    // The camera is a child of the rig and has taken over its rotation, so the label must match
    // the world rotation.
    EXPECT_TRUE(label->GetTransform().Rotation() == cam->GetTransform().Rotation());

    engine::Object::Destroy(target);
    Frame(2);
    EXPECT_EQ(label->GetTransform().Position(), Vector3(2, 3, 4)) << "stays where its object was";
}

} // namespace
