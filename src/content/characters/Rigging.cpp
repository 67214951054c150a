/*
 * Adds the parts that characters have in common to objects the caller has already made. Animate
 * puts the animator, its controller and the ragdoll gate on the model, so Humanoid::Build must
 * have run first; the capsule and the upright body are meant for the character's root, apart from
 * the limbs' own.
 */
#include "content/characters/Rigging.h"

#include "content/art/Art.h"
#include "content/characters/Animations.h"
#include "content/characters/Humanoid.h"
#include "content/characters/RagdollGate.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/AnimationController.h"

namespace content::rig {

using engine::Color;
using engine::Vector3;

// The model with its animator and animation controller (ragdoll parts handed over).
AnimationController* Animate(const Humanoid& h) {
    auto* animator = h.model->AddComponent<engine::Animator>();
    animator->SetController(Animations::Character());
    auto* ac = h.model->AddComponent<AnimationController>();
    // The ragdoll is split between two components: the colliders go to the animation controller,
    // the joints and bodies to the gate.
    for (engine::Collider* c : h.ragdoll) ac->ragdollCollisers.emplace_back(c);
    ac->spineCollider = engine::Ref<engine::Collider>(h.spineCollider);
    auto* gate = h.model->AddComponent<RagdollGate>();
    gate->animator = engine::Ref<engine::Animator>(animator);
    for (engine::Joint* j : h.joints) gate->joints.emplace_back(j);
    for (engine::RigidBody* b : h.bodies) {
        // Joints were disabled as they were built but bodies were not, so this is where they leave
        // the simulation until the gate enables them.
        b->SetEnabled(false);
        gate->bodies.emplace_back(b);
    }
    return ac;
}

engine::CapsuleCollider* Capsule(engine::SceneObject& o, float radius, float height) {
    auto* c = o.AddComponent<engine::CapsuleCollider>();
    c->SetRadius(radius);
    c->SetHeight(height);
    // A height of 1.8 puts the centre at 0.9, so the capsule spans 0 to 1.8 above the root.
    c->SetCenter(Vector3(0, height / 2, 0));
    return c;
}

engine::RigidBody* UprightBody(engine::SceneObject& o, float mass) {
    auto* rb = o.AddComponent<engine::RigidBody>();
    rb->SetMass(mass);
    rb->SetConstraints(engine::RigidBodyConstraints::FreezeRotation);
    return rb;
}

engine::ParticleSystem* Puff(engine::Transform* parent, const char* name, const Color& c, int count) {
    auto* o = art::Empty(parent, name, Vector3(0, 1, 0), Vector3(-90, 0, 0));
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.3f;
    // The burst alone emits, so one play gives `count` particles.
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    ps->startLifetime = 0.7f;
    ps->startSpeed = 5;
    ps->startSize = 0.35f;
    ps->coneAngle = 70;
    ps->gravityModifier = 0.6f;
    ps->startColor = c;
    ps->colorOverLifetime = true;
    ps->sizeAtEnd = 0.2f;
    ps->castShadows = false;
    ps->SetSharedMaterial(art::Faded(Color::White()));
    return ps;
}

} // namespace content::rig
