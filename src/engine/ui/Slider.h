#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>

namespace engine {

class RectTransform;

// A horizontal value control, left = minValue, right = maxValue. Pressing or dragging puts the
// value where the pointer is along the track (the handle's parent rectangle, else the fill's
// parent, else the slider's own), clamped to the ends. The fill rectangle spans the track up
// to the value (its anchors 0 .. t); the handle sits at t.
class Slider final : public Component, public PointerDownHandler, public DragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::function<void(float)> onValueChanged;

    float Value() const noexcept { return value_; }
    // Clamped to [min, max] (rounded with wholeNumbers); onValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    // Places fill and handle for the current value.
    void UpdateVisuals();

private:
    void OnEnabledInHierarchy() override { UpdateVisuals(); }
    void SetFromPointer(const PointerEventData& event);
    float Clamp(float v) const;
    RectTransform& Track() const;

    float value_ = 0;
};

} // namespace engine
