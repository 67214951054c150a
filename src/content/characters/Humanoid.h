#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {
class Collider;
class Joint;
class RigidBody;
class SceneObject;
class Transform;
} // namespace engine

namespace content {

// A low-poly runner of primitives: capsule limbs, a sphere head, a box pelvis. Every limb is a
// ragdoll part (its own collider, body and cone-twist joint to its parent part), kinematic and
// switched off until the animation controller lets physics take over.
//
// Child paths below the model, which the clips animate:
//   Hips, Hips/Spine, Hips/Spine/Head, Hips/Spine/ArmL, Hips/Spine/ArmL/ForeArmL,
//   Hips/Spine/ArmR, Hips/Spine/ArmR/ForeArmR, Hips/Spine/ArmR/ForeArmR/Hand,
//   Hips/Spine/Back, Hips/LegL, Hips/LegL/ShinL, Hips/LegR, Hips/LegR/ShinR
struct Humanoid {
    struct Look {
        engine::Color body, limbs, skin;
        float size = 1; // uniform scale of the model
    };

    engine::SceneObject* model = nullptr; // child 0 of the character: the animator's object
    engine::SceneObject* spine = nullptr;
    engine::SceneObject* hand = nullptr;    // at the end of the right forearm
    engine::SceneObject* back = nullptr;    // between the shoulder blades
    std::vector<engine::Collider*> ragdoll; // one per part, spine included
    std::vector<engine::Joint*> joints;     // switched off: see RagdollGate
    std::vector<engine::RigidBody*> bodies; // switched off: see RagdollGate
    engine::Collider* spineCollider = nullptr;

    // Builds the model under `character` (as its first child), its feet at the character's origin.
    static Humanoid Build(engine::Transform& character, const Look& look);
};

} // namespace content
