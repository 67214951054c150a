/*
 * Widens the camera's vertical field of view on narrow screens, computing it again only when the
 * aspect ratio changes.
 */
#include "content/level/CameraFit.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace content {

float CameraFit::VerticalFov(float fieldOfView, float referenceAspect, float aspect) {
    // Also keeps a zero aspect out of the division below.
    if (aspect <= 0 || aspect >= referenceAspect) return fieldOfView;
    constexpr float kDeg2Rad = 3.14159265f / 180.0f;
    // Keeps tan(half angle) · aspect constant: 62 degrees at aspect 0.45 gives 0.601 · 1.25 =
    // 0.751, so about 73.8 degrees.
    const float halfTan = std::tan(fieldOfView * 0.5f * kDeg2Rad) * referenceAspect / aspect;
    return 2.0f * std::atan(halfTan) / kDeg2Rad;
}

void CameraFit::Fit() {
    if (engine::Screen::Height() <= 0) return;
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (aspect == fittedAspect_) return; // only when the window changed shape
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    cam->fieldOfView = VerticalFov(fieldOfView, referenceAspect, aspect);
    fittedAspect_ = aspect;
}

} // namespace content
