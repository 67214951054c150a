#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

// A blade swinging across the track along the saw's local x between -kReach and +kReach, spinning
// as it goes. It starts after a random delay of up to kMaxStartDelay so neighbouring saws run out
// of step, and moves whatever the game state.
class Saw : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> saw; // the moving blade
    float speed = 2;                      // radians per second of the swing
    engine::Vector3 rotationSpeed;        // Euler degrees per frame, not scaled by the frame time
    bool started = false;
    float time = 0; // seconds since the start

    static constexpr float kReach = 4;
    static constexpr float kMaxStartDelay = 1;

    Saw();

    void Start() override;
    void Update() override;
    void startMove();
};
