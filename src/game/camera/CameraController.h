#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

// Keeps the camera rig at a fixed offset from the followed object while playing, rigidly or
// smoothed, after every update and routine of the frame. The scene's main camera is a child of
// the rig at local position zero; shaking moves that local position.
class CameraController : public Singleton<CameraController> {
public:
    // A zoom is running (one for the whole game; cleared when a controller starts up).
    static inline bool IsZoom = false;

    engine::Ref<engine::Transform> followTf; // the followed object
    bool isSmooth = false;
    float smoothMaxSpeed = 15;   // units per second
    float smoothTime = 0.3f;     // seconds
    float shakeDuration = 0.5f;  // seconds
    float shakeMagnitude = 0.1f; // units
    float zoomDuration = 1;      // seconds per zoomMagnitude units
    float zoomMagnitude = 10;
    engine::Vector3 offset; // rig position minus followed position
    // Rigid: extra offset on top of offset. Smooth: the smoothing's velocity.
    engine::Vector3 deltaOffset;
    engine::RoutineHandle offsetRoutine;

    void Start() override;
    void LateUpdate() override;

    void Follow(engine::Transform* follow);
    // Blends offset and the rig's rotation (Euler degrees) to new values over time seconds,
    // stopping a blend still running.
    void SetOffset(const engine::Vector3& offset, const engine::Vector3& rotation, float time);
    void Shake();
    // Moves the rig to pos at zoomMagnitude units per zoomDuration; ignored while a zoom runs.
    void Zoom(const engine::Vector3& pos);
    // Moves the extra offset towards the rig's deviation from its follow position, then places
    // the rig at pos.
    void OffsetZoom(const engine::Vector3& pos);

private:
    float ZoomTime(const engine::Vector3& pos) const;
    engine::Routine SetOffsetCor(engine::Vector3 IncomingOffset, engine::Vector3 IncomingRotation,
                                 float duration);
    engine::Routine Shake(float duration, float magnitude);
    engine::Routine Zoom(engine::Vector3 pos, float duration);
    engine::Routine OffsetZoom(engine::Vector3 pos, float duration);
};
