/*
 * Keeps an on/off state and mirrors it in a graphic's enabled flag; the callback runs after the
 * graphic is updated, and only on a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    Refresh();
}

void Toggle::SetIsOn(bool on) {
    const bool changed = on != on_;
    SetIsOnWithoutNotify(on);
    if (changed && onValueChanged) onValueChanged(on_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    SetIsOn(!on_);
}

void Toggle::Refresh() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on_);
}

} // namespace engine
