#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/player/AnimationState.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class Collider;
class RuntimeAnimatorController;
} // namespace engine

// The thin layer between game logic and a character's animator and ragdoll: sets the animator
// parameters by name and switches the body parts between animation and physics.
class AnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;                      // on the same object, found at start
    std::vector<engine::Ref<engine::Collider>> ragdollCollisers; // body parts, each with its own body
    engine::Ref<engine::Collider> spineCollider;                 // the part that receives hit forces
    AnimationState animationState = AnimationState::Other;

    void Start() override;

    // Parts without collision, their bodies kinematic (driven by the animation).
    void DisableRagdoll();
    // One-way: the animator stops, the parts collide, fall under physics and move to layer 7.
    void EnableRagdoll();
    // A force of direction x 2000 x multiplier on the spine for the next physics step.
    void DamageDirection(const engine::Vector3& direction, float multiplier = 1);

    // Gives the animator another controller (an override set). The swap resets every parameter
    // to the new controller's default, so the speed and spin last set are sent again at once:
    // the evaluation of this frame already sees them. Triggers are not repeated.
    void SetController(std::shared_ptr<const engine::RuntimeAnimatorController> controller);

    void SetSpeed(float value); // "speed": running speed as a fraction of the maximum
    void Spin(bool spin = true);
    void Jump();
    void Slash();
    void Combo();
    void Throw();
    void Fly();
    void Die();
    void Grab();
    void ResetAll() {}

    static constexpr int kRagdollLayer = 7;
    static constexpr float kHitForce = 2000;

private:
    // The animator to drive: the one found at start, or the object's own before that.
    engine::Animator* Target();

    // The lasting parameters as last set, for sending again after a swap.
    std::optional<float> speed_;
    std::optional<bool> spin_;
};
