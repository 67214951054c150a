#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Keeps the road as wide on screen as in the portrait reference: a screen narrower than
// referenceAspect widens the camera's vertical field of view until the horizontal one matches
// the reference's; a wider screen keeps fieldOfView (and sees more at the sides).
class CameraFit : public engine::Behaviour {
public:
    float fieldOfView = 62;               // vertical degrees at the reference shape and wider
    float referenceAspect = 9.0f / 16.0f; // width / height

    void Awake() override { Fit(); }
    void Update() override { Fit(); }

    // The vertical field of view for a screen of this width / height.
    static float VerticalFov(float fieldOfView, float referenceAspect, float aspect);

private:
    void Fit();
    float fittedAspect_ = -1;
};

} // namespace content
