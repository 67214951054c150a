/*
 * Copies the rotation in Update; without a main camera the object keeps its last one.
 */
#include "game/camera/CamRot.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

void CamRot::Update() {
    if (engine::Camera* cam = engine::Camera::Main()) tf().SetRotation(cam->GetTransform().Rotation());
}
