/*
 * Maps a pointer position along a track to a value, and the value back to the anchors of the fill
 * and the handle. Both pointer events end in SetValue, which clamps, stores, moves the visuals and
 * then notifies, so a callback sees the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// std::clamp needs ordered limits, so they are sorted first; minValue may then exceed maxValue.
// With limits 10 to 0, a value of 4 is normalised to (4 - 10) / (0 - 10) = 0.6.
float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compares the stored values, so a request that clamps or rounds to the present value stays
    // silent.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

RectTransform& Slider::Track() const {
    for (const Ref<RectTransform>* r : {&handleRect, &fillRect})
        if (RectTransform* rt = r->Get())
            if (Transform* p = rt->GetTransform().Parent())
                if (auto* track = p->GetSceneObject().GetComponent<RectTransform>()) return *track;
    return RectTransform::Of(GetSceneObject());
}

void Slider::SetFromPointer(const PointerEventData& event) {
    RectTransform& track = Track();
    const Vector4 r = track.Rect();
    if (r.z <= 0) return;
    const Vector2 local = track.WorldToLocal(event.position);
    // r.x is the left edge relative to the pivot: on a track 200 wide with pivot 0.5, local x 50
    // gives (50 + 100) / 200 = 0.75.
    SetNormalizedValue((local.x - r.x) / r.z);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    SetFromPointer(event);
}
void Slider::OnDrag(const PointerEventData& event) {
    SetFromPointer(event);
}

// Changes only the horizontal anchors; the vertical ones are read back and kept.
void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* f = fillRect.Get())
        f->SetAnchors(Vector2(0, f->AnchorMin().y), Vector2(t, f->AnchorMax().y));
    if (RectTransform* h = handleRect.Get())
        h->SetAnchors(Vector2(t, h->AnchorMin().y), Vector2(t, h->AnchorMax().y));
}

} // namespace engine
