#include "engine/physics/PhysicsWorld.Internal.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine {
using namespace physics_world;

namespace {
constexpr float kSleepDelay = 0.5f; // seconds below the thresholds before a body sleeps
} // namespace

// Parts of a compound on layers that do not collide skip each other (Bullet asks per child pair).
bool PhysicsWorld::ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb || !ca->world) return true;
    return ca->world->LayerCollision(ca->desc.layer, cb->desc.layer);
}

PhysicsWorld::PhysicsWorld() {
    layerMasks_.fill(0xFFFFFFFFu);
    // Bullet's default pools hold 4096 contact manifolds and algorithms (4.4 MiB) up front; a
    // level has a few hundred, and past the pool Bullet allocates them one by one.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<Dispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<PairFilter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<World>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(gravity_);
    // Only awake objects move by themselves; every other pose change updates its bounds itself
    // (World::updateAabbs relies on it).
    world_->setForceUpdateAllAabbs(false);
    // Bodies at rest sleep after half a second (Bullet waits two): limbs of a ragdoll that lies
    // still stop costing solver and narrow phase time while it lies there.
    gDeactivationTime = kSleepDelay;
    gCompoundChildShapePairCallback = &PhysicsWorld::ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ChildPairAllowed;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& j : joints_)
        if (j) world_->removeConstraint(j->constraint.get());
    for (auto& c : colliders_)
        if (c && c->object) world_->removeCollisionObject(c->object.get());
    for (auto& b : bodies_)
        if (b && b->rb) world_->removeRigidBody(b->rb.get());
}

// ---------------------------------------------------------------------------------------------
// lookup

PhysicsWorld::Body* PhysicsWorld::FindBody(Id id) {
    if (id == kNone || Slot(id) >= bodies_.size()) return nullptr;
    Body* b = bodies_[Slot(id)].get();
    return b && b->id == id ? b : nullptr;
}
const PhysicsWorld::Body* PhysicsWorld::FindBody(Id id) const {
    return const_cast<PhysicsWorld*>(this)->FindBody(id);
}
PhysicsWorld::Collider* PhysicsWorld::FindCollider(Id id) {
    if (id == kNone || Slot(id) >= colliders_.size()) return nullptr;
    Collider* c = colliders_[Slot(id)].get();
    return c && c->id == id ? c : nullptr;
}
const PhysicsWorld::Collider* PhysicsWorld::FindCollider(Id id) const {
    return const_cast<PhysicsWorld*>(this)->FindCollider(id);
}

bool PhysicsWorld::IsBody(Id body) const {
    return FindBody(body) != nullptr;
}
bool PhysicsWorld::IsCollider(Id collider) const {
    return FindCollider(collider) != nullptr;
}
void* PhysicsWorld::BodyUser(Id body) const {
    const Body* b = FindBody(body);
    return b ? b->desc.user : nullptr;
}
void* PhysicsWorld::ColliderUser(Id collider) const {
    const Collider* c = FindCollider(collider);
    return c ? c->desc.user : nullptr;
}
PhysicsWorld::Id PhysicsWorld::ColliderBody(Id collider) const {
    const Collider* c = FindCollider(collider);
    return c ? c->desc.body : kNone;
}
bool PhysicsWorld::IsTrigger(Id collider) const {
    const Collider* c = FindCollider(collider);
    return c && c->desc.trigger;
}
btRigidBody* PhysicsWorld::BulletBody(Id body) const {
    const Body* b = FindBody(body);
    return b ? b->rb.get() : nullptr;
}

PhysicsWorld::Id PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex2() == kBodyObject) {
        const Body& b = *bodies_[std::size_t(object->getUserIndex())];
        if (b.single) return b.solids.front();
        if (childIndex < 0 || std::size_t(childIndex) >= b.solids.size()) return kNone;
        return b.solids[std::size_t(childIndex)];
    }
    return colliders_[std::size_t(object->getUserIndex())]->id;
}

// ---------------------------------------------------------------------------------------------
// world settings

void PhysicsWorld::SetGravity(const btVector3& gravity) {
    gravity_ = gravity;
    world_->setGravity(gravity);
    // Bullet only updates awake bodies; ours all follow, and wake up to feel the change.
    for (auto& b : bodies_) {
        if (!b || b->desc.kinematic) continue;
        b->rb->setGravity(b->desc.useGravity ? gravity : btVector3(0, 0, 0));
        b->rb->activate(true);
    }
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
    if (collide) {
        layerMasks_[std::size_t(layerA)] |= 1u << layerB;
        layerMasks_[std::size_t(layerB)] |= 1u << layerA;
    } else {
        layerMasks_[std::size_t(layerA)] &= ~(1u << layerB);
        layerMasks_[std::size_t(layerB)] &= ~(1u << layerA);
    }
    for (auto& b : bodies_)
        if (b) UpdateFilter(*b);
    for (auto& c : colliders_) {
        if (!c || !c->object) continue;
        btBroadphaseProxy* p = c->object->getBroadphaseHandle();
        p->m_collisionFilterGroup = int(1u << c->desc.layer);
        p->m_collisionFilterMask = int(layerMasks_[std::size_t(c->desc.layer)]);
        world_->refreshBroadphaseProxy(c->object.get());
    }
}

bool PhysicsWorld::LayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return (layerMasks_[std::size_t(layerA)] >> layerB) & 1u;
}

} // namespace engine
