/*
 * Sets the camera's local position and tilt from where the followed object lies relative to the
 * rig. It runs in LateUpdate, so movement made in Update is already in.
 */
#include "content/feel/TrackCamera.h"

#include "content/feel/Feedback.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/core/A.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;
} // namespace

float TrackCamera::SideOffset(float followedX) {
    // For a runner at x = 3 this gives -2, so under a rig over x = 3 the camera stands at x = 1, a
    // third of the way out.
    return -(1.0f - kFollowShare) * followedX;
}

float TrackCamera::Pitch(float below, float ahead, float fovDegrees) {
    const float toPoint = std::atan2(below, ahead);
    // The angle below the view's centre at which kFeetAt lies. 0.70 down the screen is 0.4 of the
    // lower half, which at a 60 degree field of view is about 13 degrees; a point 45 degrees down
    // then needs a pitch of 32.
    const float wanted = std::atan((2.0f * kFeetAt - 1.0f) * std::tan(0.5f * fovDegrees * kDeg));
    return (toPoint - wanted) / kDeg;
}

void TrackCamera::LateUpdate() {
    engine::Transform& tf = GetTransform();
    engine::Transform* rig = tf.Parent();
    const engine::Transform* followed = A::CM().followTf.Get();
    const auto* cam = GetComponent<engine::Camera>();
    if (!rig || !followed || !cam) return;
    const engine::Vector3 d = rig->InverseTransformDirection(followed->Position() - rig->Position());
    const float pitch = Pitch(-d.y, d.z, cam->fieldOfView);
    // Eased, so a change of what is followed (the throw) turns the view rather than cuts it.
    const float k = placed_ ? std::min(1.0f, kEase * engine::Time::DeltaTime()) : 1.0f;
    // On the first frame k is 1 and the view starts at the wanted tilt. The cap at 1 keeps a frame
    // longer than 1/6 s from overshooting.
    pitch_ += (pitch - pitch_) * k;
    placed_ = true;
    tf.SetLocalPosition(engine::Vector3(SideOffset(followed->Position().x), 0, 0) + Feedback::ShakeOffset());
    tf.SetLocalEulerAngles(engine::Vector3(pitch_, 0, 0));
}

} // namespace content
