#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collision;
}

// Completes the level whenever an object named exactly "Cube" hits it (names, not tags: a copy
// named "Cube (1)" does not count).
class Chest : public engine::Behaviour {
public:
    static constexpr const char* kCubeName = "Cube";

    void OnCollisionEnter(engine::Collision& collision) override;
};
