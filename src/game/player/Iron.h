#pragma once

#include "engine/core/Behaviour.h"

// A piece of iron: a trigger with a kinematic body while it lies on the track or is carried.
class Iron : public engine::Behaviour {
public:
    // Turns the piece into a loose, solid, falling physics object at its current world pose.
    void SetFree();
};
