/*
 * Forwards the state, pointer and frame-time shortcuts to the functions in A, so every script asks
 * the same source and MB keeps no copy that could go stale. Only the rigid body is cached here.
 */
#include "game/core/MB.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/A.h"

bool MB::IsStarting() const {
    return A::IsStarting();
}
bool MB::IsPlaying() const {
    return A::IsPlaying();
}
bool MB::IsPause() const {
    return A::IsPause();
}
bool MB::IsLevelCompleted() const {
    return A::IsLevelCompleted();
}
bool MB::IsGameOver() const {
    return A::IsGameOver();
}
bool MB::IsSettings() const {
    return A::IsSettings();
}
bool MB::IsShifting() const {
    return A::IsShifting();
}

bool MB::IsClick() const {
    return A::IsClick();
}
bool MB::IsDown() const {
    return A::IsDown();
}
bool MB::IsUp() const {
    return A::IsUp();
}
engine::Vector3 MB::MP() const {
    return A::MP();
}
float MB::DT() const {
    return A::DT();
}

engine::SceneObject& MB::go() const {
    return GetSceneObject();
}
engine::Transform& MB::tf() const {
    return GetTransform();
}

engine::RigidBody* MB::rb() {
    // The cache stays empty until the first call, so derived scripts should go through rb()
    // instead of reading _rb directly.
    if (!_rb) _rb = GetSceneObject().GetComponent<engine::RigidBody>();
    return _rb.Get();
}
