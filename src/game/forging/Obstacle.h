#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Spins its object in its own space by rotation x speed degrees per second.
class Obstacle : public engine::Behaviour {
public:
    engine::Vector3 rotation{0, 90, 0};
    float speed = 5;

    void Update() override;
};
