#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace content {

class SkinShop;

// A press on the skin screen's way in, its way out, or one of its cards (acts when the finger
// goes down, as the game's other buttons do).
class SkinTap : public engine::Behaviour, public engine::PointerDownHandler {
public:
    static constexpr int kOpen = -1;
    static constexpr int kClose = -2;

    engine::Ref<SkinShop> shop;
    int what = kOpen; // kOpen, kClose or a skin's index

    void OnPointerDown(const engine::PointerEventData& event) override;
};

} // namespace content
