/*
 * Turns a drag into a target point, then steers the body at it through its velocity. The target
 * outlives the drag, so the object keeps going after release until it arrives.
 */
#include "game/controllers/PlayerCollectCubesController.h"

#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/physics/PhysicsTypes.h"

void PlayerCollectCubesController::Start() {
    if (engine::RigidBody* body = rb()) {
        body->SetUseGravity(false);
        body->SetConstraints(engine::RigidBodyConstraints::FreezePositionY |
                             engine::RigidBodyConstraints::FreezeRotation);
    }
    // The target starts where the object stands, so it waits for the first drag.
    pos = tf().Position();
}

void PlayerCollectCubesController::Update() {
    engine::RigidBody* body = rb();
    // Either the game state or the object's own flag is enough to let it move.
    if (!IsPlaying() && !isPlaying) {
        if (body) body->SetVelocity(engine::Vector3::Zero());
        return;
    }
    engine::Transform& t = tf();
    if (IsDown()) {
        mp = MP();
        staPos = t.Position();
    }
    if (IsClick()) {
        const engine::Vector3 finger = MP();
        // Measured from the press, not from the last frame: at 0.02, a drag of 100 pixels right
        // puts the target 2 units along x from staPos.
        pos = {staPos.x + (finger.x - mp.x) * posScl, staPos.y, staPos.z + (finger.y - mp.y) * posScl};
    }
    dis = engine::Vector3::Distance(t.Position(), pos);
    // Snapping when close stops the object from circling its target, and returning before LookAt
    // keeps its heading.
    if (dis < 0.1f) {
        t.SetPosition(pos);
        if (body) body->SetVelocity(engine::Vector3::Zero());
        return;
    }
    t.LookAt(pos);
    if (body) body->SetVelocity(t.Forward() * engine::Scalar::Clamp(dis / disTh, 0.0f, 1.0f) * speed);
}
