/*
 * Puts colliders into the Bullet world, changes them and takes them out again. A solid on a body
 * has no collision object: its shape becomes part of the body's, so changes to it go through
 * RebuildBody, PlaceBodyShapes or UpdateFilter. A trigger, or a collider without a body, gets its
 * own btCollisionObject, and the setters choose their path by testing `object`. Changes to solids
 * also wake sleeping bodies nearby, which would otherwise not notice them.
 */
#include "engine/physics/PhysicsWorld.Internal.h"

#include <algorithm>

namespace engine {
using namespace physics_world;

// Sizes may be negative or zero: their absolute value is used, raised to at least `tiny`, so no
// shape is degenerate.
std::unique_ptr<btCollisionShape> PhysicsWorld::MakeShape(const Shape& s) const {
    const float tiny = 1.0e-4f;
    switch (s.type) {
    case ShapeType::Box: {
        btVector3 h(std::max(std::abs(s.halfExtents.x()), tiny), std::max(std::abs(s.halfExtents.y()), tiny),
                    std::max(std::abs(s.halfExtents.z()), tiny));
        auto box = std::make_unique<btBoxShape>(h);
        // The default margin is subtracted from the half extents: keep it below them.
        float margin = std::min(0.04f, 0.5f * h[h.minAxis()]);
        // A smallest half extent of 0.02 gives a margin of 0.01; from 0.08 upwards it stays at
        // 0.04.
        box->setMargin(margin);
        return box;
    }
    case ShapeType::Sphere:
        return std::make_unique<btSphereShape>(std::max(std::abs(s.radius), tiny));
    case ShapeType::Capsule: {
        float r = std::max(std::abs(s.radius), tiny);
        // Bullet wants the length between the cap centres, not the full height: height 2 with
        // radius 0.5 gives 1. A height below the diameter gives 0, which is a sphere.
        float cyl = std::max(0.0f, std::abs(s.height) - 2.0f * r);
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
        return std::make_unique<btCapsuleShape>(r, cyl);
    }
    }
    return nullptr;
}

// The stored pose is a world pose for a collider without a body and relative to the body's origin
// otherwise.
btTransform PhysicsWorld::OwnObjectPose(const Collider& c) const {
    if (c.desc.body == kNone) return c.desc.pose;
    const Body* b = FindBody(c.desc.body);
    return b ? BodyPose(b->id) * c.desc.pose : c.desc.pose;
}

void PhysicsWorld::MakeOwnObject(Collider& c) {
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    // Slot and kind together lead from a Bullet object back to its owner; WakeInBox relies on the
    // kind to pick out bodies.
    o.setUserIndex(int(Slot(c.id)));
    o.setUserIndex2(kColliderObject);
    o.setFriction(c.desc.friction);
    o.setRestitution(c.desc.restitution);
    o.setWorldTransform(OwnObjectPose(c));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Own objects never move by themselves: whoever moves one (a transform write, the body a
    // trigger follows) updates its bounds, so Bullet's pass over awake objects skips them. Static
    // solids asleep also let sleeping bodies resting on them skip the narrow phase (anything
    // awake still meets them).
    o.forceActivationState(ISLAND_SLEEPING);
    // The group is the layer's single bit (layer 3 gives 8), the mask that layer's row. The layer
    // must already be clamped, as it is both shift count and index.
    world_->addCollisionObject(&o, int(1u << c.desc.layer), int(layerMasks_[std::size_t(c.desc.layer)]));
}

// Does nothing for a body's solid. The world holds a plain pointer, so the object leaves it before
// being freed.
void PhysicsWorld::DropOwnObject(Collider& c) {
    if (!c.object) return;
    world_->removeCollisionObject(c.object.get());
    c.object.reset();
}

// Returns kNone if the named body no longer exists, before any slot is taken.
PhysicsWorld::Id PhysicsWorld::AddCollider(const ColliderDesc& desc) {
    Body* body = nullptr;
    if (desc.body != kNone) {
        body = FindBody(desc.body);
        if (!body) return kNone;
    }
    const Id id = Allocate(colliders_, freeColliders_, colliderGenerations_);
    const std::uint32_t slot = Slot(id);
    auto c = std::make_unique<Collider>();
    c->id = id;
    c->world = this;
    c->desc = desc;
    c->desc.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    c->shape = MakeShape(desc.shape);
    c->shapeSerial = ++shapeSerials_;
    // Stays valid after the move into `colliders_`, which moves the owning pointer and not the
    // collider.
    c->shape->setUserPointer(c.get());
    if (desc.trigger) ++triggerCount_;
    Collider& ref = *c;
    colliders_[slot] = std::move(c);
    ++colliderCount_;
    if (body && !desc.trigger) {
        body->solids.push_back(ref.id);
        // RebuildBody looks its solids up by id, so the collider must already be in its slot and
        // in the list.
        RebuildBody(*body);
    } else {
        if (body) body->triggers.push_back(ref.id);
        MakeOwnObject(ref);
    }
    return ref.id;
}

void PhysicsWorld::RemoveCollider(Id id) {
    Collider* c = FindCollider(id);
    if (!c) return;
    // Wake the neighbours first, while the shape and pose that give the bounds are still there.
    if (c->object) {
        if (!c->desc.trigger) WakeAround(*c->object);
    } else if (Body* owner = FindBody(c->desc.body)) {
        WakeAround(*owner->rb);
    }
    DropOwnObject(*c);
    if (c->desc.trigger) --triggerCount_;
    Body* body = FindBody(c->desc.body);
    std::uint32_t slot = Slot(id);
    if (body) {
        auto& list = c->desc.trigger ? body->triggers : body->solids;
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }
    // The shape must outlive the compound's reference to it: detach first, then free.
    std::unique_ptr<Collider> keep = std::move(colliders_[slot]);
    // The id is off the list by now; RebuildBody would otherwise look up an emptied slot.
    if (body && !keep->desc.trigger) RebuildBody(*body);
    keep.reset();
    freeColliders_.push_back(slot);
    --colliderCount_;
}

void PhysicsWorld::SetColliderPose(Id id, const btTransform& pose) {
    Collider* c = FindCollider(id);
    if (!c) return;
    c->desc.pose = pose;
    if (c->object) {
        const bool wake = !c->desc.trigger && c->desc.body == kNone;
        // Woken at both places: what rested on it at the old one, and what it now meets at the new
        // one.
        if (wake) WakeAround(*c->object);
        c->object->setWorldTransform(OwnObjectPose(*c));
        c->object->setInterpolationWorldTransform(c->object->getWorldTransform());
        world_->updateSingleAabb(c->object.get());
        if (wake) WakeAround(*c->object);
        return;
    }
    Body* b = FindBody(c->desc.body);
    if (!b) return;
    // Within a batch only the pose is stored and the body queued once, so ten moved parts cost one
    // PlaceBodyShapes.
    if (!batchingParts_) return PlaceBodyShapes(*b, BodyPose(b->id));
    if (!b->partsMoved) movedBodies_.push_back(b->id);
    b->partsMoved = true;
}

void PhysicsWorld::BeginPartMoves() {
    batchingParts_ = true;
}

void PhysicsWorld::EndPartMoves() {
    batchingParts_ = false;
    for (Id id : movedBodies_) {
        Body* b = FindBody(id); // may have left the world meanwhile
        if (!b || !b->partsMoved) continue;
        b->partsMoved = false;
        // BodyPose is evaluated with the old offset, before PlaceBodyShapes may replace it, so the
        // body's origin stays put.
        PlaceBodyShapes(*b, BodyPose(b->id));
    }
    movedBodies_.clear();
}

void PhysicsWorld::SetColliderShape(Id id, const Shape& shape) {
    Collider* c = FindCollider(id);
    if (!c) return;
    c->desc.shape = shape;
    // Kept until the function returns, because the object or the compound points at the old shape
    // until the new one is set.
    std::unique_ptr<btCollisionShape> old = std::move(c->shape);
    c->shape = MakeShape(shape);
    c->shapeSerial = ++shapeSerials_;
    c->shape->setUserPointer(c);
    if (c->object) {
        if (!c->desc.trigger && c->desc.body == kNone) WakeAround(*c->object);
        c->object->setCollisionShape(c->shape.get());
        world_->updateSingleAabb(c->object.get());
        // Cached pair algorithms were made for the old shape.
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(c->object->getBroadphaseHandle(),
                                                                    dispatcher_.get());
    } else if (Body* b = FindBody(c->desc.body)) {
        RebuildBody(*b);
    }
}

void PhysicsWorld::SetColliderLayer(Id id, int layer) {
    Collider* c = FindCollider(id);
    if (!c) return;
    c->desc.layer = std::clamp(layer, 0, kLayerCount - 1);
    if (c->object) {
        btBroadphaseProxy* p = c->object->getBroadphaseHandle();
        p->m_collisionFilterGroup = int(1u << c->desc.layer);
        p->m_collisionFilterMask = int(layerMasks_[std::size_t(c->desc.layer)]);
        // Pairs found under the old filter would otherwise remain.
        world_->refreshBroadphaseProxy(c->object.get());
    } else if (Body* b = FindBody(c->desc.body)) {
        UpdateFilter(*b);
    }
}

void PhysicsWorld::SetColliderMaterial(Id id, float friction, float restitution) {
    Collider* c = FindCollider(id);
    if (!c) return;
    c->desc.friction = friction;
    c->desc.restitution = restitution;
    if (c->object) {
        c->object->setFriction(friction);
        c->object->setRestitution(restitution);
    } else if (Body* b = FindBody(c->desc.body)) {
        // Bullet's material is per object: a body takes its first solid's.
        if (!b->solids.empty() && b->solids.front() == id) {
            b->rb->setFriction(friction);
            b->rb->setRestitution(restitution);
        }
    }
}

void PhysicsWorld::WakeInBox(btVector3 min, btVector3 max) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (o->getUserIndex2() == kBodyObject && !o->isStaticOrKinematicObject()) o->activate(true);
            return true;
        }
    } waker;
    // Widened so that bodies merely touching the box, or resting a small gap away, are woken too.
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(min - margin, max + margin, waker);
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    WakeInBox(min, max);
}

} // namespace engine
