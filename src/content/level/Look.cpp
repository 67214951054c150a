/*
 * Sets the global lighting and fog, and builds the sun and the camera rig. The controller sits on
 * the rig and the camera is its child, so following and the camera's own components work on
 * separate transforms.
 */
#include "content/level/Look.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/feel/TrackCamera.h"
#include "content/level/CameraFit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/camera/CameraController.h"

namespace content {

void Look::BuildLighting() {
    engine::RenderSettings::ambientLight = palette::Ambient;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogColor = palette::Fog;
    engine::RenderSettings::fogStartDistance = 45;
    // Linear fog is half strength at 107.5 and complete at 170, well before the far plane at 400,
    // so distant things fade out before they are clipped.
    engine::RenderSettings::fogEndDistance = 170;
    engine::RenderSettings::shadowDistance = 60;

    auto* sun = art::Empty(nullptr, "Sun", engine::Vector3(0, 20, 0), engine::Vector3(52, -35, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->color = engine::Color(1, 0.97f, 0.9f, 1);
    light->intensity = 0.85f;
    light->shadows = engine::LightShadows::Soft;
    light->shadowStrength = 0.55f;
}

void Look::BuildCameraRig(engine::Transform& follow) {
    // The followed object lies atan(9 / 10.5), about 40.6 degrees, below the horizontal; with a
    // pitch of 33 it appears below the middle, leaving more of the road ahead in view.
    constexpr float kUp = 9, kBack = 10.5f, kPitch = 33;
    auto* rig = art::Empty(nullptr, "CameraRig", follow.Position() + engine::Vector3(0, kUp, -kBack),
                           engine::Vector3(kPitch, 0, 0));
    auto* cm = rig->AddComponent<CameraController>();
    cm->followTf = engine::Ref<engine::Transform>(&follow);
    auto* camObj = art::Empty(&rig->GetTransform(), "Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClear::SolidColor;
    cam->backgroundColor = palette::Sky;
    cam->fieldOfView = 62;
    // CameraFit overwrites the camera's value, so it needs its own copy of the base angle.
    camObj->AddComponent<CameraFit>()->fieldOfView = cam->fieldOfView;
    camObj->AddComponent<TrackCamera>();
    cam->farClipPlane = 400;
}

} // namespace content
