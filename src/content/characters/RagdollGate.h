#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Joint;
class RigidBody;
class Transform;
} // namespace engine

namespace content {

// Keeps a ragdoll out of the physics world until it can matter. Its part bodies follow the
// animation while it stands, and its joints only cost the solver: the bodies come in when a
// runner gets within `wakeDistance` (before a sword can reach), the joints once the animator has
// been switched off (the ragdoll took over), in the pose the body has then.
class RagdollGate : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::RigidBody>> bodies;
    std::vector<engine::Ref<engine::Joint>> joints;
    engine::Ref<engine::Transform> runner; // empty: the bodies come in with the joints
    float wakeDistance = 9;

    void Update() override;

private:
    void Bodies();
    bool bodiesIn_ = false;
};

} // namespace content
