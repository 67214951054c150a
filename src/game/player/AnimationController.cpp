/*
 * Passes game events to the animator as parameters and hands the body parts over to physics when
 * the ragdoll takes over. Speed and spin are remembered as well as sent, because a controller swap
 * has to restore them, whereas triggers are sent once and forgotten. Start finds the animator and
 * puts the ragdoll to rest, so the character begins under animation.
 */
#include "game/player/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <cstdint>
#include <utility>

namespace {
// Hashed once: the parameters are set on hot paths (the speed every automatic move).
const std::uint32_t kSpeed = engine::Animator::StringToHash("speed");
const std::uint32_t kSpin = engine::Animator::StringToHash("spin");
const std::uint32_t kJump = engine::Animator::StringToHash("jump");
const std::uint32_t kSlash = engine::Animator::StringToHash("slash");
const std::uint32_t kCombo = engine::Animator::StringToHash("combo");
const std::uint32_t kThrow = engine::Animator::StringToHash("throw");
const std::uint32_t kFly = engine::Animator::StringToHash("fly");
const std::uint32_t kDie = engine::Animator::StringToHash("die");
const std::uint32_t kGrab = engine::Animator::StringToHash("grab");

// Looks only on the collider's own object; the result can be null, which callers test.
engine::RigidBody* BodyOf(engine::Collider& c) {
    return c.GetSceneObject().GetComponent<engine::RigidBody>();
}
} // namespace

void AnimationController::Start() {
    animator = GetComponent<engine::Animator>();
    DisableRagdoll();
}

void AnimationController::DisableRagdoll() {
    for (const engine::Ref<engine::Collider>& c : ragdollCollisers) {
        if (!c) continue;
        c->SetEnabled(false);
        if (engine::RigidBody* body = BodyOf(*c)) body->SetKinematic(true);
    }
}

void AnimationController::EnableRagdoll() {
    // The animator goes first, so that it no longer poses the parts that physics is about to move.
    if (animator) animator->SetEnabled(false);
    for (const engine::Ref<engine::Collider>& c : ragdollCollisers) {
        if (!c) continue;
        c->SetEnabled(true);
        if (engine::RigidBody* body = BodyOf(*c)) body->SetKinematic(false);
        c->GetSceneObject().SetLayer(kRagdollLayer);
    }
}

// Direction (0, 0.5, 1) with multiplier 3 gives a force of (0, 3000, 6000). The spine's body must
// no longer be kinematic for the push to move it, so EnableRagdoll comes first.
void AnimationController::DamageDirection(const engine::Vector3& direction, float multiplier) {
    if (!spineCollider) return;
    if (engine::RigidBody* body = BodyOf(*spineCollider)) body->AddForce(direction * kHitForce * multiplier);
}

// Lets SetController work before Start has run; the animator found here is not stored.
engine::Animator* AnimationController::Target() {
    return animator ? animator.Get() : GetComponent<engine::Animator>();
}

void AnimationController::SetController(std::shared_ptr<const engine::RuntimeAnimatorController> controller) {
    engine::Animator* a = Target();
    if (!a) return;
    a->SetController(std::move(controller));
    // A parameter that was never set is not sent, so it keeps the new controller's default.
    if (speed_) a->SetFloat(kSpeed, *speed_);
    if (spin_) a->SetBool(kSpin, *spin_);
}

void AnimationController::SetSpeed(float value) {
    // Stored even without an animator, so a value set too early still reaches it with the next
    // SetController.
    speed_ = value;
    if (animator) animator->SetFloat(kSpeed, value);
}
void AnimationController::Spin(bool spin) {
    spin_ = spin;
    if (animator) animator->SetBool(kSpin, spin);
}
// Like the other triggers below, this is lost when no animator is set yet.
void AnimationController::Jump() {
    if (animator) animator->SetTrigger(kJump);
}
void AnimationController::Slash() {
    if (animator) animator->SetTrigger(kSlash);
}
void AnimationController::Combo() {
    if (animator) animator->SetTrigger(kCombo);
}
void AnimationController::Throw() {
    if (animator) animator->SetTrigger(kThrow);
}
void AnimationController::Fly() {
    if (animator) animator->SetTrigger(kFly);
}
void AnimationController::Die() {
    if (animator) animator->SetTrigger(kDie);
}
void AnimationController::Grab() {
    if (animator) animator->SetTrigger(kGrab);
}
