/*
 * Keeps the joystick centre in mp, in screen pixels, and each frame of a hold turns the object
 * along the line from centre to finger and sets its velocity. Letting go stops it.
 */
#include "game/controllers/PlayerHoleIoController.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/physics/PhysicsTypes.h"
#include "toolkit/Ang.h"

void PlayerHoleIoController::Start() {
    if (engine::RigidBody* body = rb()) {
        body->SetUseGravity(false);
        body->SetConstraints(engine::RigidBodyConstraints::FreezePositionY |
                             engine::RigidBodyConstraints::FreezeRotation);
    }
}

void PlayerHoleIoController::Update() {
    engine::RigidBody* body = rb();
    if (!IsPlaying() && !isPlaying) {
        if (body) body->SetVelocity(engine::Vector3::Zero());
        return;
    }
    if (IsDown()) mp = MP();
    if (IsClick()) {
        const engine::Vector3 finger = MP();
        dis = engine::Vector3::Distance(finger, mp);
        // With radius 100 and the finger 150 away, the centre moves 50 towards it. dis still holds
        // 150, so the clamp below is what limits the speed.
        if (dis > radius) mp = finger + (mp - finger).Normalized() * radius;
        tf().SetRotation(engine::Quaternion::Euler(0, Ang::LookForward(mp, finger, true), 0));
        // Uses the forward direction of the rotation just set, so the turn must come first.
        if (body) body->SetVelocity(tf().Forward() * engine::Scalar::Clamp(dis / radius, 0.0f, 1.0f) * speed);
    }
    if (IsUp() && body) body->SetVelocity(engine::Vector3::Zero());
}
