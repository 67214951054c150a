#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Joint;
} // namespace engine

// Holds a ragdoll's joints back while the animation drives its parts: joints between parts that
// all follow the animation only cost the physics solver. Once the animator has been switched
// off (the ragdoll took over), the joints are switched on, in the pose the body has then.
class RagdollJoints : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Joint>> joints;

    void Update() override;
};
