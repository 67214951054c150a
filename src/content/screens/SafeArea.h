#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace content {

// Keeps a screen's controls clear of a notch, rounded corners and the home bar: the rectangle
// (stretched over its parent) gives up the screen's insets (engine::Screen::Insets) on each
// side. With `bleed` it does the opposite and reaches back out to the screen's edges, so a
// full-screen shade below an inset screen still covers everything.
class SafeArea : public engine::Behaviour {
public:
    bool bleed = false;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    engine::Ref<engine::Canvas> canvas_; // the root canvas whose units the offsets are in
};

} // namespace content
