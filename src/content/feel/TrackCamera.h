#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// The main camera under its rig (the rig sits at a fixed offset from what it follows): it
// follows the runner sideways only by kFollowShare of the runner's offset from the track's
// centre, so the track stays in the middle of the screen, and tilts so the followed point sits
// kFeetAt down the screen, leaving more of the road ahead in view. The shake of the event
// feedback rides on top.
class TrackCamera : public engine::Behaviour {
public:
    static constexpr float kFollowShare = 1.0f / 3.0f;
    static constexpr float kFeetAt = 0.70f; // of the screen's height from its top
    static constexpr float kEase = 6;       // per second, towards a new tilt

    // The camera's local x under a rig that sits over x (the track's centre is x = 0).
    static float SideOffset(float followedX);
    // The camera's pitch under its rig in degrees (positive looks down) that shows a point
    // `below` units under the rig and `ahead` units in front of it (in the rig's own axes)
    // kFeetAt down a screen of vertical field of view `fovDegrees`.
    static float Pitch(float below, float ahead, float fovDegrees);

    void LateUpdate() override;

private:
    float pitch_ = 0;
    bool placed_ = false;
};

} // namespace content
