#pragma once

#include "engine/ui/PointerHandlers.h"
#include "game/core/MB.h"
#include "game/ui/UIButtonType.h"

// A screen button. It acts when the finger goes down on it, not when it is lifted, so lifting
// elsewhere does not cancel it.
class UIButton : public MB, public engine::PointerDownHandler {
public:
    UIButtonType type = UIButtonType::Pause;

    void Click();
    void OnPointerDown(const engine::PointerEventData& event) override;
};
