/*
 * Swings and spins the blade each frame, once a delayed call to startMove, found by its registered
 * name, has set started.
 */
#include "game/forging/Saw.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

Saw::Saw() {
    RegisterMethod("startMove", &Saw::startMove);
}

void Saw::Start() {
    Invoke("startMove", engine::Random::Range(0.0f, kMaxStartDelay));
}

void Saw::startMove() {
    started = true;
}

void Saw::Update() {
    if (!started || !saw) return;
    // Grows only after the start, so the swing begins near x = 0. At speed 2 a full swing takes
    // about 3.14 s.
    time += engine::Time::DeltaTime();
    engine::Transform& blade = saw->GetTransform();
    blade.Rotate(rotationSpeed);
    blade.SetLocalPosition(engine::Vector3(kReach * std::sin(time * speed), blade.LocalPosition().y, 0));
}
