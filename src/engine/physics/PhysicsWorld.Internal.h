#pragma once

// The parts of PhysicsWorld that its source files share: its private records and the Bullet
// callbacks it installs. Included by the physics world's sources only.
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace physics_world {

// Which slot table a Bullet object's user index points into.
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;

inline std::uint32_t Slot(PhysicsWorld::Id id) {
    return std::uint32_t(id & 0xFFFFFFFFu);
}

// A free slot (or a new one) with its generation bumped: an old id of that slot never matches.
template <class T>
PhysicsWorld::Id Allocate(std::vector<std::unique_ptr<T>>& items, std::vector<std::uint32_t>& free,
                          std::vector<std::uint32_t>& generations) {
    std::uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = std::uint32_t(items.size());
        items.emplace_back();
        generations.push_back(0);
    }
    if (++generations[slot] == 0) ++generations[slot]; // generation 0 is never handed out
    return (PhysicsWorld::Id(generations[slot]) << 32) | slot;
}

inline bool IsTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

} // namespace physics_world

struct PhysicsWorld::Body {
    Id id = kNone;
    BodyDesc desc;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<Id> solids;   // compound children, in child order
    std::vector<Id> triggers; // trigger colliders following this body
    // Frame of the Bullet body in the origin's frame: the only solid's pose, or the centre of mass
    // of the compound (volume-weighted centre of its children).
    btTransform offset = btTransform::getIdentity();
    bool single = false; // the body's shape is its only solid's shape, no compound
    int joints = 0;
    bool partsMoved = false; // queued in movedBodies_
    btVector3 force{0, 0, 0}, accel{0, 0, 0}, impulse{0, 0, 0}, velChange{0, 0, 0};
    btVector3 torque{0, 0, 0}, angAccel{0, 0, 0}, angImpulse{0, 0, 0}, angVelChange{0, 0, 0};
    bool forcesPending = false;
    btVector3 preVelocity{0, 0, 0};
    btTransform prePose = btTransform::getIdentity();
    btVector3 heldOrigin{0, 0, 0}; // origin coordinates kept on frozen position axes
};

struct PhysicsWorld::Collider {
    Id id = kNone;
    const PhysicsWorld* world = nullptr;
    ColliderDesc desc;
    std::unique_ptr<btCollisionShape> shape;
    std::uint64_t shapeSerial = 0;             // new with every shape made for it
    std::unique_ptr<btCollisionObject> object; // static solids and triggers only
};

struct PhysicsWorld::Joint {
    Id id = kNone;
    JointDesc desc;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

struct PhysicsWorld::RawContact {
    PairKey key;
    bool penetrating;
    Contact contact;
};

// Trigger objects get an exact overlap test of our own after the step: the narrow phase skips them.
namespace physics_world {
// A body whose colliders are all off (an empty compound) touches nothing and is hit by nothing.
inline bool HasNoShape(const btCollisionObject& o) {
    const btCollisionShape* s = o.getCollisionShape();
    return s && s->getShapeType() == COMPOUND_SHAPE_PROXYTYPE &&
           static_cast<const btCompoundShape*>(s)->getNumChildShapes() == 0;
}
} // namespace physics_world

// Bullet's world whose pass over awake objects leaves out bodies without a shape: an animated
// character's parts, moved every frame while their colliders are off, would otherwise move in
// the broadphase every step for nothing.
class PhysicsWorld::World : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (o->isActive() && !physics_world::HasNoShape(*o)) updateSingleAabb(o);
        }
    }
};

class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (physics_world::IsTriggerObject(a) || physics_world::IsTriggerObject(b)) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

// Layer matrix through group/mask, plus: nothing static meets something static, the parts of one
// body never meet each other, and two solids of which neither is a dynamic body never meet (no
// events, no response): a trigger meets any body. Bodies are re-added when they turn kinematic.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const auto* c0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* c1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        Id o0 = Owner(c0);
        Id o1 = Owner(c1);
        if (o0 == kNone && o1 == kNone) return false;
        if (o0 == o1) return false;
        if (physics_world::IsTriggerObject(c0) || physics_world::IsTriggerObject(c1)) return true;
        return IsDynamic(o0) || IsDynamic(o1);
    }

private:
    Id Owner(const btCollisionObject* o) const {
        if (o->getUserIndex2() == physics_world::kBodyObject)
            return world_.bodies_[std::size_t(o->getUserIndex())]->id;
        const Collider& c = *world_.colliders_[std::size_t(o->getUserIndex())];
        return c.desc.body;
    }
    bool IsDynamic(Id body) const {
        const Body* b = world_.FindBody(body);
        return b && !b->desc.kinematic;
    }
    const PhysicsWorld& world_;
};

} // namespace engine
