/*
 * Converts the screen's insets from pixels to canvas units and writes them as the rectangle's
 * offsets, again on each late update.
 */
#include "content/screens/SafeArea.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

void SafeArea::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!canvas_) {
        auto* found = GetSceneObject().GetComponentInParent<engine::Canvas>();
        canvas_ = engine::Ref<engine::Canvas>(found ? found->RootCanvas() : nullptr);
    }
    if (!rect || !canvas_) return;
    const float unit = canvas_->ScaleFactor();
    if (unit <= 0) return;
    const engine::SafeInsets in = engine::Screen::Insets();
    // With a scale of 2, a top inset of 90 pixels gives an upper offset of -45, or +45 with bleed.
    const float sign = bleed ? -1.0f : 1.0f;
    const engine::Vector2 min(sign * float(in.left) / unit, sign * float(in.bottom) / unit);
    const engine::Vector2 max(-sign * float(in.right) / unit, -sign * float(in.top) / unit);
    // Unchanged offsets are not written again.
    if (rect->OffsetMin() != min) rect->SetOffsetMin(min);
    if (rect->OffsetMax() != max) rect->SetOffsetMax(max);
}

} // namespace content
