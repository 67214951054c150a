#pragma once

#include "engine/math/Color.h"

namespace engine {
class CapsuleCollider;
class ParticleSystem;
class RigidBody;
class SceneObject;
class Transform;
} // namespace engine
class AnimationController;

namespace content {
struct Humanoid;
}

// Shared rigging of the characters.
namespace content::rig {

// The model's animator (the runners' controller) and animation controller, with the ragdoll.
AnimationController* Animate(const Humanoid& h);
// The standing capsule on a character's root, feet at its origin.
engine::CapsuleCollider* Capsule(engine::SceneObject& o, float radius, float height = 1.8f);
// A dynamic root body that never tips over.
engine::RigidBody* UprightBody(engine::SceneObject& o, float mass);
// A one-shot burst of `count` puffs, played when asked.
engine::ParticleSystem* Puff(engine::Transform* parent, const char* name, const engine::Color& c, int count);

} // namespace content::rig
