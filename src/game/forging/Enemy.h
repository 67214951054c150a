#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Collision;
class ParticleSystem;
class Transform;
} // namespace engine

class AnimationController;

// An enemy on the track. The sword's touch kills it (a ragdoll knocked aside); a throw target,
// once the player has left its "Throw" zone, is only knocked flying by the thrown sword, and any
// enemy landing in a zone tagged "Finish" completes the level.
//
// Its root has a dynamic rigid body (so the held, kinematic sword's touch is a collision) and a
// collider; a throw target has a child trigger zone named "Throw".
class Enemy : public engine::Behaviour {
public:
    engine::Ref<::AnimationController> animationController;
    engine::Ref<engine::ParticleSystem> particle; // played when thrown
    engine::Ref<engine::Transform> Chest;         // where a thrown sword sticks
    bool IsAlive = true;
    bool ThrowEnemy = false; // set when the player leaves this enemy's "Throw" zone

    static constexpr float kCorpseTime = 5;
    static constexpr float kSwordHeight = 1.8f; // the cut direction starts this far above the sword root
    static constexpr float kThrowForce = 1000;
    static constexpr float kForcePerSegment = 100;
    static constexpr int kThrowSpread = 100; // random extra force in [0, kThrowSpread)
    static inline const engine::Vector3 kDeathPush{1, 0.5f, 0};

    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Ragdoll pushed along direction, the root collider off, destroyed kCorpseTime later.
    void Die(const engine::Vector3& direction);
    // Knocked away with direction x (kThrowForce + kForcePerSegment x swordCount + spread).
    void Throw(const engine::Vector3& direction, int swordCount);
};
