#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>

namespace engine {

class Graphic;

// An on/off switch: a click flips it; the checkmark graphic is enabled while it is on.
class Toggle final : public Component, public PointerClickHandler {
public:
    Ref<Graphic> graphic; // the checkmark
    std::function<void(bool)> onValueChanged;

    bool IsOn() const noexcept { return on_; }
    // onValueChanged when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& event) override;

private:
    void OnEnabledInHierarchy() override { Refresh(); }
    void Refresh();

    bool on_ = true;
};

} // namespace engine
