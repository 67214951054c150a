/*
 * Turns the world's trigger and collision events into callbacks on behaviours. Each event is
 * delivered twice, once with each collider as the receiving side, and ends early as soon as either
 * collider has left the world. Both kinds go through SendToBehaviours, which snapshots the
 * receivers of one object and calls them in component order. A trigger event reaches the
 * collider's object and also its body's object; a collision event reaches only the body's object,
 * or the collider's if it has no body.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

using Id = PhysicsWorld::Id;
using bullet::FromBt;

// The behaviour that takes such events, or null.
Behaviour* Receiver(Component* c, bool trigger) {
    // The kind check must come before the cast, because static_cast does not verify the type.
    if (c->GetKind() != Component::Kind::Behaviour) return nullptr;
    auto* b = static_cast<Behaviour*>(c);
    return (trigger ? b->WantsTriggerEvents() : b->WantsCollisionEvents()) ? b : nullptr;
}

bool AnyReceiver(const SceneObject& o, bool trigger) {
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
        if (Receiver(o.ComponentAt(i), trigger)) return true;
    return false;
}

} // namespace

template <class Fn>
bool PhysicsSystem::SendToBehaviours(SceneObject& obj, const PhysicsWorld::Event& e, bool trigger, Fn&& fn) {
    // Snapshot: callbacks may add or remove components. Nothing re-enters delivery, so one
    // scratch list serves every receiver. Only types that override such a callback are called.
    receivers_.clear();
    // The result tells the caller whether both colliders are still in the world, and so whether it
    // may go on with this event.
    for (std::size_t i = 0; i < obj.ComponentCount(); ++i)
        if (Behaviour* b = Receiver(obj.ComponentAt(i), trigger)) receivers_.emplace_back(b);
    if (receivers_.empty()) return world_->IsCollider(e.a) && world_->IsCollider(e.b);
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        // A callback may have destroyed, deactivated or disabled either side.
        if (!world_->IsCollider(e.a) || !world_->IsCollider(e.b)) return false;
        // The list holds Refs rather than pointers, so a behaviour lost to an earlier callback
        // reads as null and is skipped.
        Behaviour* b = receivers_[i].Get();
        if (!b) continue;
        Guarded([&] { fn(*b); }, "unknown exception in a physics callback");
    }
    return world_->IsCollider(e.a) && world_->IsCollider(e.b);
}

void PhysicsSystem::DeliverTrigger(const PhysicsWorld::Event& e) {
    // The phase picks the member function once; both sides and all receivers then use the same
    // one.
    void (Behaviour::*method)(Collider&) = e.phase == PhysicsWorld::Phase::Enter  ? &Behaviour::OnTriggerEnter
                                           : e.phase == PhysicsWorld::Phase::Stay ? &Behaviour::OnTriggerStay
                                                                                  : &Behaviour::OnTriggerExit;
    for (int side = 0; side < 2; ++side) {
        if (!world_->IsCollider(e.a) || !world_->IsCollider(e.b)) return;
        const Id selfId = side == 0 ? e.a : e.b;
        const Id otherId = side == 0 ? e.b : e.a;
        // The user pointers are what AddColliderToWorld and AddToWorld stored, a Collider* and a
        // RigidBody*, so these casts must name the same types.
        auto* self = static_cast<Collider*>(world_->ColliderUser(selfId));
        Ref<Collider> other(static_cast<Collider*>(world_->ColliderUser(otherId)));
        auto* body = static_cast<RigidBody*>(world_->BodyUser(world_->ColliderBody(selfId)));
        Ref<SceneObject> first(&self->GetSceneObject());
        // The body's object is added only if it differs from the collider's, so a collider on the
        // body's own object is not told twice.
        Ref<SceneObject> second(body && &body->GetSceneObject() != first.Get() ? &body->GetSceneObject()
                                                                               : nullptr);
        auto call = [&](Behaviour& b) { (b.*method)(*other); };
        if (!SendToBehaviours(*first, e, true, call)) return;
        if (second && !SendToBehaviours(*second, e, true, call)) return;
    }
}

void PhysicsSystem::DeliverCollision(const PhysicsWorld::Event& e) {
    void (Behaviour::*method)(Collision&) =
        e.phase == PhysicsWorld::Phase::Enter  ? &Behaviour::OnCollisionEnter
        : e.phase == PhysicsWorld::Phase::Stay ? &Behaviour::OnCollisionStay
                                               : &Behaviour::OnCollisionExit;
    const auto& contacts = world_->Contacts();
    for (int side = 0; side < 2; ++side) {
        if (!world_->IsCollider(e.a) || !world_->IsCollider(e.b)) return;
        const Id selfId = side == 0 ? e.a : e.b;
        const Id otherId = side == 0 ? e.b : e.a;
        auto* self = static_cast<Collider*>(world_->ColliderUser(selfId));
        auto* other = static_cast<Collider*>(world_->ColliderUser(otherId));
        auto* selfBody = static_cast<RigidBody*>(world_->BodyUser(world_->ColliderBody(selfId)));
        SceneObject& receiver = selfBody ? selfBody->GetSceneObject() : self->GetSceneObject();
        // Building the contact list is wasted work if nobody listens. Only this side is skipped;
        // the other may still have receivers.
        if (!AnyReceiver(receiver, false)) continue;
        auto* otherBody = static_cast<RigidBody*>(world_->BodyUser(world_->ColliderBody(otherId)));
        // One Collision object is refilled for each side and event, which reuses the contact
        // storage.
        Collision& col = collision_;
        col.collider_ = other;
        col.rigidBody_ = otherBody;
        col.object_ = otherBody ? &otherBody->GetSceneObject() : &other->GetSceneObject();
        col.thisCollider_ = self;
        col.contacts_.clear();
        // World normals suit side a as they are and are flipped for side b: (0, 1, 0) reaches b as
        // (0, -1, 0). The separation is the same from both sides.
        const float sign = side == 0 ? 1.0f : -1.0f;
        for (std::uint32_t k = 0; k < e.contactCount; ++k) {
            // An event's contacts are a slice of one shared array: with contactBegin 4 and
            // contactCount 2 it reads entries 4 and 5.
            const PhysicsWorld::Contact& ct = contacts[e.contactBegin + k];
            col.contacts_.push_back({FromBt(ct.point), FromBt(ct.normal) * sign, ct.separation});
        }
        // If a falls at (0, -5, 0) onto a resting b, a receives (0, 5, 0) and b receives (0, -5,
        // 0).
        const btVector3 vSelf = side == 0 ? e.velocityA : e.velocityB;
        const btVector3 vOther = side == 0 ? e.velocityB : e.velocityA;
        col.relativeVelocity_ = FromBt(vOther - vSelf);
        if (!SendToBehaviours(receiver, e, false, [&](Behaviour& b) { (b.*method)(col); })) return;
    }
}

} // namespace engine
