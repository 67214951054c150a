#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Movement;

namespace content {

// Keeps a drag across the whole screen worth the same distance on the track in any window: the
// runner's steering sensitivity follows the screen's width when it changes (a resize, full
// screen). It sits before the movement on the runner, so a frame steers with that frame's width.
class SteeringFit : public engine::Behaviour {
public:
    engine::Ref<Movement> movement;
    float acrossScreen = 20; // world units of steering target per full-width drag

    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
    int fittedWidth_ = 0;
};

} // namespace content
