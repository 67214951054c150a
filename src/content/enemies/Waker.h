#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace content {

// Keeps the enemies far down the road asleep (inactive: no physics, no animation) and wakes
// each one when the runner comes within `range`, long before it can be reached. A whole level
// of standing ragdolls costs nothing until they matter.
class Waker : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> runner;
    std::vector<engine::Ref<engine::SceneObject>> sleepers; // ordered by z
    float range = 40;

    void Update() override;

private:
    std::size_t next_ = 0;
};

} // namespace content
