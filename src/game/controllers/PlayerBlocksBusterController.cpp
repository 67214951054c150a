/*
 * Each physics step moves the object forward, then lets a held pointer change dis, which becomes
 * its x position. Steer updates dis and oldDis together, and their difference picks the side to
 * lean to. Releasing the pointer turns the object straight again and leaves x alone.
 */
#include "game/controllers/PlayerBlocksBusterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/player/Player.h"

void PlayerBlocksBusterController::Start() {
    player = engine::Ref<Player>(go().GetComponent<Player>());
    // Physics must not turn the body, because the lean is written straight to the transform.
    if (engine::RigidBody* body = rb()) body->SetConstraints(engine::RigidBodyConstraints::FreezeRotation);
}

void PlayerBlocksBusterController::Steer(float delta) {
    oldDis = dis;
    dis += engine::Input::GetAxis("Mouse X") * speed * delta;
    // Clamped just inside the band, so the next drag still starts inside it.
    if (dis < -Band) dis = -Inside;
    // At speed 10 and a 0.02 s step, an axis value of 0.5 adds 0.1: from 3.4 this gives 3.5, past
    // 3.49, so dis ends at 3.48.
    if (dis > Band) dis = Inside;
}

void PlayerBlocksBusterController::FixedUpdate() {
    const float delta = engine::Time::FixedDeltaTime();
    // Stays set after Starting has passed; running needs both this and the Playing state.
    if (IsStarting()) isPlaying = true;
    engine::Transform& t = tf();
    if (!IsPlaying() || !isPlaying) {
        t.SetLocalRotation(engine::Quaternion::Identity());
        return;
    }
    if (t.ChildCount() > 0)
        if (auto* animator = t.GetChild(0)->GetSceneObject().GetComponent<engine::Animator>())
            animator->SetBool("Run", true);
    t.SetPosition(t.Position() + engine::Vector3::Forward() * speed * delta);

    const bool held = IsClick();
    const bool inBand = dis >= -Band && dis <= Band;
    if (held && inBand && !shouldROt) {
        Steer(delta);
        const float yaw = dis > oldDis ? LeanYaw : dis < oldDis ? -LeanYaw : 0.0f;
        t.SetLocalRotation(
            engine::Quaternion::Lerp(t.LocalRotation(), engine::Quaternion::Euler(0, yaw, 0), delta * speed));
    } else if (!held && !shouldROt) {
        t.SetLocalRotation(
            engine::Quaternion::Lerp(t.LocalRotation(), engine::Quaternion::Identity(), delta * speed));
        return;
    } else {
        // Past this point only steering without a lean is left.
        if (!held || !inBand || !shouldROt) return;
        Steer(delta);
    }
    // Read after the forward move, so replacing x keeps that step's progress along z.
    const engine::Vector3 p = t.Position();
    t.SetPosition({dis, p.y, p.z});
}
