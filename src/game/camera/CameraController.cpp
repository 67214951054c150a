/*
 * Moves the camera rig in two ways: LateUpdate places it from the followed object, offset and
 * deltaOffset, while routines started by the public calls change those values, the rig itself or
 * the camera below it over several frames. Start measures offset from the scene's layout, so the
 * rig must already stand where it should be relative to the followed object.
 */
#include "game/camera/CameraController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "game/core/A.h"

using engine::Quaternion;
using engine::Vector3;

void CameraController::Start() {
    IsZoom = false;
    // Without a followed object there is nothing to measure against; the offset stays.
    if (followTf) offset = tf().Position() - followTf->Position();
    // Zero suits both uses: no extra offset when rigid, no starting velocity when smoothed.
    deltaOffset = Vector3::Zero();
}

void CameraController::LateUpdate() {
    // Outside play, or with nothing to follow, the rig's position is left to the routines.
    if (!IsPlaying() || !followTf) return;
    const Vector3 target = followTf->Position();
    if (isSmooth)
        tf().SetPosition(Vector3::SmoothDamp(tf().Position(), offset + target, deltaOffset, smoothTime, DT(),
                                             smoothMaxSpeed));
    else
        tf().SetPosition(target + offset + deltaOffset);
}

void CameraController::Follow(engine::Transform* follow) {
    followTf = follow;
}

void CameraController::SetOffset(const Vector3& newOffset, const Vector3& rotation, float time) {
    // Two blends at once would both write offset and the rotation; the new one starts from
    // whatever the stopped one reached.
    if (offsetRoutine) StopRoutine(offsetRoutine);
    offsetRoutine = StartRoutine(SetOffsetCor(newOffset, rotation, time));
}

void CameraController::Shake() {
    StartRoutine(Shake(shakeDuration, shakeMagnitude));
}

float CameraController::ZoomTime(const Vector3& pos) const {
    // With the default settings, a point 25 units away takes 25 / 10 * 1 = 2.5 seconds.
    return Vector3::Distance(tf().Position(), pos) / zoomMagnitude * zoomDuration;
}

void CameraController::Zoom(const Vector3& pos) {
    StartRoutine(Zoom(pos, ZoomTime(pos)));
}

void CameraController::OffsetZoom(const Vector3& pos) {
    StartRoutine(OffsetZoom(pos, ZoomTime(pos)));
}

engine::Routine CameraController::SetOffsetCor(Vector3 IncomingOffset, Vector3 IncomingRotation,
                                               float duration) {
    const Vector3 startOffset = offset;
    const Quaternion startRot = tf().Rotation();
    const Quaternion targetRot = Quaternion::Euler(IncomingRotation);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += DT();
        // Time is added before the ratio is taken, so the last pass can overshoot: at a duration
        // of 0.5, 0.49 + 0.02 gives 1.02, clamped to 1, and the rotation ends on its target.
        const float k = engine::Scalar::Clamp01(elapsed / duration);
        offset = Vector3::Lerp(startOffset, IncomingOffset, k);
        tf().SetRotation(Quaternion::Lerp(startRot, targetRot, k));
        co_await engine::NextFrame{};
    }
    offset = IncomingOffset;
}

engine::Routine CameraController::Shake(float duration, float magnitude) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Each frame draws a new position around zero instead of adding to the last, so the shake
        // cannot drift.
        const float rx = engine::Random::Range(-1.0f, 1.0f);
        const float ry = engine::Random::Range(-1.0f, 1.0f);
        // The camera is the rig's child, so an offset in the rig's own x-y plane moves it by the
        // rig's direction of that offset in the world, never along the rig's view axis.
        if (engine::Camera* cam = A::Cam())
            cam->GetTransform().SetLocalPosition(Vector3(rx * magnitude, ry * magnitude, 0));
        co_await engine::NextFrame{};
        elapsed += DT();
    }
    // Without this the camera would keep its last random displacement.
    if (engine::Camera* cam = A::Cam()) cam->GetTransform().SetLocalPosition(Vector3::Zero());
}

engine::Routine CameraController::Zoom(Vector3 pos, float duration) {
    // A refused call leaves the flag alone, since it belongs to the zoom still running.
    if (IsZoom) co_return;
    IsZoom = true;
    const Vector3 start = tf().Position();
    float elapsed = 0;
    while (elapsed < duration) {
        tf().SetPosition(Vector3::Lerp(start, pos, elapsed / duration));
        co_await engine::NextFrame{};
        elapsed += DT();
    }
    // Inside the loop elapsed is below duration, so the blend stops short of pos; this step lands
    // on it.
    tf().SetPosition(pos);
    IsZoom = false;
}

engine::Routine CameraController::OffsetZoom(Vector3 pos, float duration) {
    // With nothing followed, the world origin takes the followed position's place.
    const Vector3 follow = followTf ? followTf->Position() : Vector3::Zero();
    const Vector3 deviation = tf().Position() - (offset + follow);
    const Vector3 start = deltaOffset;
    float elapsed = 0;
    while (elapsed < duration) {
        deltaOffset = Vector3::Lerp(start, deviation, elapsed / duration);
        co_await engine::NextFrame{};
        elapsed += DT();
    }
    tf().SetPosition(pos);
}
