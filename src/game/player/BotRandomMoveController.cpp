#include "game/player/BotRandomMoveController.h"

#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "toolkit/ExtensionRigidbody.h"
#include "toolkit/M.h"
#include "toolkit/Q.h"
#include "toolkit/Rnd.h"

void BotRandomMoveController::Start() {
    // Wanders on the plane of its creation: x and z free, the height and every rotation held.
    ExtensionRigidbody::NoG(rb());
    ExtensionRigidbody::Constraints(rb(), false, true, false, true, true, true);
}

void BotRandomMoveController::Update() {
    engine::RigidBody* body = rb();
    if (!IsPlaying()) {
        if (body) body->SetVelocity(engine::Vector3::Zero());
        return;
    }
    dt += DT();
    if (t < dt) {
        dt = 0;
        t = Rnd::Rng(minTime, maxTime);
        angle = Rnd::Ang();
    }
    // A plain blend of numbers: from 350 to 10 the bot turns back the long way.
    curAngle = M::Lerp(curAngle, angle, DT() * rotSpeed);
    tf().SetRotation(Q::Euler(0, curAngle, 0));
    if (body) body->SetVelocity(tf().Forward() * velocity);
}
