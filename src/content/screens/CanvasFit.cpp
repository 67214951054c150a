/*
 * Compares the window's shape with the reference layout's to choose the canvas's scaling side.
 */
#include "content/screens/CanvasFit.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace content {

void CanvasFit::Fit() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas || engine::Screen::Height() <= 0) return;
    float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    float reference = canvas->referenceResolution.x / canvas->referenceResolution.y;
    // A 1080 x 2400 window is 0.45 against 0.5625 for 1080 x 1920: width.
    canvas->matchWidthOrHeight = aspect < reference ? 0.0f : 1.0f;
}

} // namespace content
