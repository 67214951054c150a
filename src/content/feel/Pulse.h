#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Breathes its object's scale between 1 and `amount` once a `period`: the play button's
// caption pulses in size instead of fading out, so it stays readable all the time.
class Pulse : public engine::Behaviour {
public:
    float amount = 1.06f;
    float period = 1; // seconds

    void Update() override;

private:
    float t_ = 0;
};

} // namespace content
