#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

constexpr int kBodyObject = 1;
constexpr float kSleepDelay = 0.5f;          // seconds below the thresholds before a body sleeps
constexpr float kSleepLinear = 0.8f;         // m/s (Bullet's default)
constexpr float kSleepAngular = 1.0f;        // rad/s (Bullet's default)
constexpr float kJointedSleepAngular = 6.0f; // rad/s, bodies held by joints (see AddJoint)
constexpr int kColliderObject = 2;
constexpr float kMaxRayLength = 1.0e6f;

std::uint32_t Slot(PhysicsWorld::Id id) {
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

bool IsTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Bullet damps with v *= (1 - d)^dt; this maps a drag coefficient to v *= exp(-drag * dt),
// valid for any drag >= 0 and exactly 1 for drag 0.
float DragToDamping(float drag) {
    return drag <= 0.0f ? 0.0f : 1.0f - std::exp(-drag);
}

float ShapeVolume(const PhysicsWorld::Shape& s) {
    switch (s.type) {
    case PhysicsWorld::ShapeType::Box:
        return 8.0f * s.halfExtents.x() * s.halfExtents.y() * s.halfExtents.z();
    case PhysicsWorld::ShapeType::Sphere:
        return 4.18879f * s.radius * s.radius * s.radius;
    case PhysicsWorld::ShapeType::Capsule: {
        float cyl = std::max(0.0f, s.height - 2.0f * s.radius);
        return 4.18879f * s.radius * s.radius * s.radius + 3.14159265f * s.radius * s.radius * cyl;
    }
    }
    return 0.0f;
}

} // namespace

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
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (IsTriggerObject(a) || IsTriggerObject(b)) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

// Layer matrix through group/mask, plus: nothing static meets something static, the parts of one
// body never meet each other, and two solids of which neither is a dynamic body never meet (no
// events, no response): a trigger meets any body. Bodies are re-added when they turn kinematic.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : m_world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const auto* c0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* c1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        Id o0 = Owner(c0);
        Id o1 = Owner(c1);
        if (o0 == kNone && o1 == kNone) return false;
        if (o0 == o1) return false;
        if (IsTriggerObject(c0) || IsTriggerObject(c1)) return true;
        return IsDynamic(o0) || IsDynamic(o1);
    }

private:
    Id Owner(const btCollisionObject* o) const {
        if (o->getUserIndex2() == kBodyObject) return m_world.m_bodies[std::size_t(o->getUserIndex())]->id;
        const Collider& c = *m_world.m_colliders[std::size_t(o->getUserIndex())];
        return c.desc.body;
    }
    bool IsDynamic(Id body) const {
        const Body* b = m_world.FindBody(body);
        return b && !b->desc.kinematic;
    }
    const PhysicsWorld& m_world;
};

// Parts of a compound on layers that do not collide skip each other (Bullet asks per child pair).
bool PhysicsWorld::ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb || !ca->world) return true;
    return ca->world->LayerCollision(ca->desc.layer, cb->desc.layer);
}

PhysicsWorld::PhysicsWorld() {
    m_layerMasks.fill(0xFFFFFFFFu);
    // Bullet's default pools hold 4096 contact manifolds and algorithms (4.4 MiB) up front; a
    // level has a few hundred, and past the pool Bullet allocates them one by one.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    m_config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    m_dispatcher = std::make_unique<Dispatcher>(m_config.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_filter = std::make_unique<PairFilter>(*this);
    m_broadphase->getOverlappingPairCache()->setOverlapFilterCallback(m_filter.get());
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(),
                                                        m_solver.get(), m_config.get());
    m_world->setGravity(m_gravity);
    // Only awake objects move by themselves; every other pose change updates its bounds itself.
    m_world->setForceUpdateAllAabbs(false);
    // Bodies at rest sleep after half a second (Bullet waits two): limbs of a ragdoll that lies
    // still stop costing solver and narrow phase time while it lies there.
    gDeactivationTime = kSleepDelay;
    gCompoundChildShapePairCallback = &PhysicsWorld::ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ChildPairAllowed;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& j : m_joints)
        if (j) m_world->removeConstraint(j->constraint.get());
    for (auto& c : m_colliders)
        if (c && c->object) m_world->removeCollisionObject(c->object.get());
    for (auto& b : m_bodies)
        if (b && b->rb) m_world->removeRigidBody(b->rb.get());
}

// ---------------------------------------------------------------------------------------------
// lookup

PhysicsWorld::Body* PhysicsWorld::FindBody(Id id) {
    if (id == kNone || Slot(id) >= m_bodies.size()) return nullptr;
    Body* b = m_bodies[Slot(id)].get();
    return b && b->id == id ? b : nullptr;
}
const PhysicsWorld::Body* PhysicsWorld::FindBody(Id id) const {
    return const_cast<PhysicsWorld*>(this)->FindBody(id);
}
PhysicsWorld::Collider* PhysicsWorld::FindCollider(Id id) {
    if (id == kNone || Slot(id) >= m_colliders.size()) return nullptr;
    Collider* c = m_colliders[Slot(id)].get();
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
        const Body& b = *m_bodies[std::size_t(object->getUserIndex())];
        if (b.single) return b.solids.front();
        if (childIndex < 0 || std::size_t(childIndex) >= b.solids.size()) return kNone;
        return b.solids[std::size_t(childIndex)];
    }
    return m_colliders[std::size_t(object->getUserIndex())]->id;
}

// ---------------------------------------------------------------------------------------------
// world settings

void PhysicsWorld::SetGravity(const btVector3& gravity) {
    m_gravity = gravity;
    m_world->setGravity(gravity);
    // Bullet only updates awake bodies; ours all follow, and wake up to feel the change.
    for (auto& b : m_bodies) {
        if (!b || b->desc.kinematic) continue;
        b->rb->setGravity(b->desc.useGravity ? gravity : btVector3(0, 0, 0));
        b->rb->activate(true);
    }
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
    if (collide) {
        m_layerMasks[std::size_t(layerA)] |= 1u << layerB;
        m_layerMasks[std::size_t(layerB)] |= 1u << layerA;
    } else {
        m_layerMasks[std::size_t(layerA)] &= ~(1u << layerB);
        m_layerMasks[std::size_t(layerB)] &= ~(1u << layerA);
    }
    for (auto& b : m_bodies)
        if (b) UpdateFilter(*b);
    for (auto& c : m_colliders) {
        if (!c || !c->object) continue;
        btBroadphaseProxy* p = c->object->getBroadphaseHandle();
        p->m_collisionFilterGroup = int(1u << c->desc.layer);
        p->m_collisionFilterMask = int(m_layerMasks[std::size_t(c->desc.layer)]);
        m_world->refreshBroadphaseProxy(c->object.get());
    }
}

bool PhysicsWorld::LayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return (m_layerMasks[std::size_t(layerA)] >> layerB) & 1u;
}

// ---------------------------------------------------------------------------------------------
// bodies

PhysicsWorld::Id PhysicsWorld::AddBody(const BodyDesc& desc, const btTransform& origin) {
    const Id id = Allocate(m_bodies, m_freeBodies, m_bodyGenerations);
    const std::uint32_t slot = Slot(id);
    auto b = std::make_unique<Body>();
    b->id = id;
    b->desc = desc;
    b->desc.mass = std::max(desc.mass, 1.0e-7f);
    b->compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(b->desc.mass, nullptr, b->compound.get(),
                                                  btVector3(1, 1, 1) * (b->desc.mass / 6.0f));
    b->rb = std::make_unique<btRigidBody>(info);
    b->rb->setUserIndex(int(slot));
    b->rb->setUserIndex2(kBodyObject);
    b->rb->setWorldTransform(origin);
    b->rb->setInterpolationWorldTransform(origin);
    b->heldOrigin = origin.getOrigin();
    b->rb->setFlags(b->rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->rb->setDamping(DragToDamping(desc.drag), DragToDamping(desc.angularDrag));
    b->rb->setFriction(0.6f);
    b->rb->setRestitution(0.0f);
    Body& ref = *b;
    m_bodies[slot] = std::move(b);
    ++m_bodyCount;
    ApplyMassProps(ref);
    ApplyFactors(ref);
    m_world->addRigidBody(ref.rb.get(), 0, 0);
    if (ref.desc.kinematic) ref.rb->setActivationState(ISLAND_SLEEPING); // until it is moved
    return ref.id;
}

void PhysicsWorld::RemoveBody(Id id) {
    Body* b = FindBody(id);
    if (!b) return;
    DropJointsOf(id);
    WakeAround(*b->rb);
    // The body goes: its colliders go without re-laying it after each.
    m_world->removeRigidBody(b->rb.get());
    for (Id c : b->triggers) {
        Collider& k = *FindCollider(c);
        DropOwnObject(k);
        --m_triggerCount;
        m_colliders[Slot(c)].reset();
        m_freeColliders.push_back(Slot(c));
        --m_colliderCount;
    }
    b->compound.reset();
    b->rb->setCollisionShape(nullptr);
    for (Id c : b->solids) {
        m_colliders[Slot(c)].reset();
        m_freeColliders.push_back(Slot(c));
        --m_colliderCount;
    }
    std::uint32_t slot = Slot(id);
    m_bodies[slot].reset();
    m_freeBodies.push_back(slot);
    --m_bodyCount;
}

void PhysicsWorld::ColliderUsersOf(Id body, std::vector<void*>& out) const {
    const Body* b = FindBody(body);
    if (!b) return;
    for (Id c : b->solids) out.push_back(FindCollider(c)->desc.user);
    for (Id c : b->triggers) out.push_back(FindCollider(c)->desc.user);
}

void PhysicsWorld::ApplyMassProps(Body& b) {
    btRigidBody& rb = *b.rb;
    if (b.desc.kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        // Mass 0 also marks it static, and Bullet leaves a body added as static out of those it
        // puts to sleep: once woken it would stay awake. Kinematic only, it sleeps when left alone.
        rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
        // Its world inverse inertia must follow the zero mass, or the solver turns it within a step
        // (and a sleeping one keeps the spin it was given).
        rb.updateInertiaTensor();
        // Asleep once it stops being moved; every move wakes it.
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
        rb.setGravity(btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(1, 1, 1);
        inertia *= b.desc.mass / 6.0f;
        if (!b.solids.empty()) rb.getCollisionShape()->calculateLocalInertia(b.desc.mass, inertia);
        rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(b.desc.mass, inertia);
        rb.updateInertiaTensor();
        rb.setGravity(b.desc.useGravity ? m_gravity : btVector3(0, 0, 0));
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
}

void PhysicsWorld::ApplyFactors(Body& b) {
    int f = b.desc.constraints;
    btVector3 lin(f & RigidBodyConstraints::FreezePositionX ? 0 : 1,
                  f & RigidBodyConstraints::FreezePositionY ? 0 : 1,
                  f & RigidBodyConstraints::FreezePositionZ ? 0 : 1);
    btVector3 ang(f & RigidBodyConstraints::FreezeRotationX ? 0 : 1,
                  f & RigidBodyConstraints::FreezeRotationY ? 0 : 1,
                  f & RigidBodyConstraints::FreezeRotationZ ? 0 : 1);
    b.rb->setLinearFactor(lin);
    b.rb->setAngularFactor(ang);
    b.rb->setLinearVelocity(b.rb->getLinearVelocity() * lin);
    b.rb->setAngularVelocity(b.rb->getAngularVelocity() * ang);
}

// A body meets what any of its solids meets; per-child layers are checked again per pair.
void PhysicsWorld::BodyFilter(const Body& b, std::uint32_t& group, std::uint32_t& mask) const {
    group = 0;
    mask = 0;
    for (Id id : b.solids) {
        const Collider& c = *FindCollider(id);
        group |= 1u << c.desc.layer;
        mask |= m_layerMasks[std::size_t(c.desc.layer)];
    }
}

void PhysicsWorld::UpdateFilter(Body& b) {
    std::uint32_t group, mask;
    BodyFilter(b, group, mask);
    btBroadphaseProxy* p = b.rb->getBroadphaseHandle();
    if (!p) return;
    if (p->m_collisionFilterGroup == int(group) && p->m_collisionFilterMask == int(mask)) return;
    p->m_collisionFilterGroup = int(group);
    p->m_collisionFilterMask = int(mask);
    m_world->refreshBroadphaseProxy(b.rb.get());
}

// Re-lays the body from `solids`: one solid is the body's shape itself, more go into a compound
// whose centre of mass is the volume-weighted centre of the children, so forces and gravity act
// where the shapes are, not at the object's pivot.
void PhysicsWorld::RebuildBody(Body& b) {
    const btTransform origin = BodyPose(b.id);
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    b.single = b.solids.size() == 1;
    if (b.single) {
        const Collider& c = *FindCollider(b.solids.front());
        b.offset = c.desc.pose;
        b.rb->setCollisionShape(c.shape.get());
    } else {
        btVector3 com(0, 0, 0);
        float total = 0.0f;
        for (Id id : b.solids) {
            const Collider& c = *FindCollider(id);
            float v = std::max(ShapeVolume(c.desc.shape), 1.0e-9f);
            com += c.desc.pose.getOrigin() * v;
            total += v;
        }
        b.offset = btTransform(btMatrix3x3::getIdentity(), total > 0.0f ? com / total : btVector3(0, 0, 0));
        const btTransform shift = b.offset.inverse();
        for (Id id : b.solids) {
            Collider& c = *FindCollider(id);
            b.compound->addChildShape(shift * c.desc.pose, c.shape.get());
        }
        b.rb->setCollisionShape(b.compound.get());
    }
    const btTransform pose = origin * b.offset;
    b.rb->setWorldTransform(pose);
    b.rb->setInterpolationWorldTransform(pose);
    ApplyMassProps(b);
    ReaddBody(b);
    RefreshJointFrames(b);
}

// A part moved within its body: the body keeps its origin, its contacts and its place in the world.
void PhysicsWorld::PlaceBodyShapes(Body& b, const btTransform& origin) {
    if (b.single) {
        b.offset = FindCollider(b.solids.front())->desc.pose;
    } else {
        const btTransform shift = b.offset.inverse();
        for (std::size_t k = 0; k < b.solids.size(); ++k)
            b.compound->updateChildTransform(int(k), shift * FindCollider(b.solids[k])->desc.pose, false);
        b.compound->recalculateLocalAabb();
    }
    const btTransform pose = origin * b.offset;
    b.rb->setWorldTransform(pose);
    b.rb->setInterpolationWorldTransform(pose);
    if (b.rb->getBroadphaseHandle()) m_world->updateSingleAabb(b.rb.get());
    if (b.single) RefreshJointFrames(b);
    if (!b.desc.kinematic) b.rb->activate(true);
}

// Re-inserting drops cached pair algorithms that still point at the old compound layout.
void PhysicsWorld::ReaddBody(Body& b) {
    std::uint32_t group, mask;
    BodyFilter(b, group, mask);
    m_world->removeRigidBody(b.rb.get());
    m_world->addRigidBody(b.rb.get(), int(group), int(mask));
    // A kinematic body sleeps until it is moved; a dynamic one feels the world again.
    if (!b.desc.kinematic) b.rb->activate(true);
    else
        b.rb->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::SetKinematic(Id id, bool kinematic) {
    Body* b = FindBody(id);
    if (!b || b->desc.kinematic == kinematic) return;
    b->desc.kinematic = kinematic;
    ApplyMassProps(*b);
    ApplyFactors(*b);
    ReaddBody(*b);
}
bool PhysicsWorld::IsKinematic(Id id) const {
    const Body* b = FindBody(id);
    return b && b->desc.kinematic;
}
void PhysicsWorld::SetMass(Id id, float mass) {
    Body* b = FindBody(id);
    if (!b) return;
    b->desc.mass = std::max(mass, 1.0e-7f);
    ApplyMassProps(*b);
    ApplyFactors(*b);
}
void PhysicsWorld::SetDrag(Id id, float drag) {
    Body* b = FindBody(id);
    if (!b) return;
    b->desc.drag = drag;
    b->rb->setDamping(DragToDamping(drag), DragToDamping(b->desc.angularDrag));
}
void PhysicsWorld::SetAngularDrag(Id id, float angularDrag) {
    Body* b = FindBody(id);
    if (!b) return;
    b->desc.angularDrag = angularDrag;
    b->rb->setDamping(DragToDamping(b->desc.drag), DragToDamping(angularDrag));
}
void PhysicsWorld::SetUseGravity(Id id, bool useGravity) {
    Body* b = FindBody(id);
    if (!b || b->desc.useGravity == useGravity) return;
    b->desc.useGravity = useGravity;
    if (!b->desc.kinematic) {
        b->rb->setGravity(useGravity ? m_gravity : btVector3(0, 0, 0));
        b->rb->activate(true);
    }
}
void PhysicsWorld::SetConstraints(Id id, int flags) {
    Body* b = FindBody(id);
    if (!b) return;
    b->heldOrigin = BodyPose(id).getOrigin();
    b->desc.constraints = flags;
    ApplyFactors(*b);
}

void PhysicsWorld::SetBodyPose(Id id, const btTransform& origin) {
    Body* b = FindBody(id);
    if (!b) return;
    btTransform pose = origin * b->offset;
    b->rb->setWorldTransform(pose);
    b->rb->setInterpolationWorldTransform(pose);
    b->heldOrigin = origin.getOrigin();
    b->rb->activate(true);
    // Queries before the next step see it where it is now.
    if (b->rb->getBroadphaseHandle()) m_world->updateSingleAabb(b->rb.get());
}

void PhysicsWorld::MoveBody(Id id, const btTransform& origin) {
    Body* b = FindBody(id);
    if (!b) return;
    if (!b->desc.kinematic) return SetBodyPose(id, origin);
    b->rb->setWorldTransform(origin * b->offset);
    b->rb->activate(true);
}

btTransform PhysicsWorld::BodyPose(Id id) const {
    const Body* b = FindBody(id);
    if (!b) return btTransform::getIdentity();
    btTransform origin = b->rb->getWorldTransform() * b->offset.inverse();
    if (!b->desc.kinematic && (b->desc.constraints & RigidBodyConstraints::FreezePosition)) {
        // Exact, not re-derived through the centre-of-mass offset.
        btVector3 p = origin.getOrigin();
        for (int axis = 0; axis < 3; ++axis)
            if (b->desc.constraints & (RigidBodyConstraints::FreezePositionX << axis))
                p[axis] = b->heldOrigin[axis];
        origin.setOrigin(p);
    }
    return origin;
}

btVector3 PhysicsWorld::Velocity(Id id) const {
    const Body* b = FindBody(id);
    return b ? b->rb->getLinearVelocity() : btVector3(0, 0, 0);
}
void PhysicsWorld::SetVelocity(Id id, const btVector3& v) {
    Body* b = FindBody(id);
    if (!b || b->desc.kinematic) return;
    b->rb->setLinearVelocity(v * b->rb->getLinearFactor());
    b->rb->activate(true);
}
btVector3 PhysicsWorld::AngularVelocity(Id id) const {
    const Body* b = FindBody(id);
    return b ? b->rb->getAngularVelocity() : btVector3(0, 0, 0);
}
void PhysicsWorld::SetAngularVelocity(Id id, const btVector3& v) {
    Body* b = FindBody(id);
    if (!b || b->desc.kinematic) return;
    b->rb->setAngularVelocity(v * b->rb->getAngularFactor());
    b->rb->activate(true);
}

void PhysicsWorld::AddForce(Id id, const btVector3& f, ForceMode mode) {
    Body* b = FindBody(id);
    if (!b || b->desc.kinematic) return;
    switch (mode) {
    case ForceMode::Force:
        b->force += f;
        break;
    case ForceMode::Acceleration:
        b->accel += f;
        break;
    case ForceMode::Impulse:
        b->impulse += f;
        break;
    case ForceMode::VelocityChange:
        b->velChange += f;
        break;
    }
    b->forcesPending = true;
    b->rb->activate(true);
}

void PhysicsWorld::AddTorque(Id id, const btVector3& t, ForceMode mode) {
    Body* b = FindBody(id);
    if (!b || b->desc.kinematic) return;
    switch (mode) {
    case ForceMode::Force:
        b->torque += t;
        break;
    case ForceMode::Acceleration:
        b->angAccel += t;
        break;
    case ForceMode::Impulse:
        b->angImpulse += t;
        break;
    case ForceMode::VelocityChange:
        b->angVelChange += t;
        break;
    }
    b->forcesPending = true;
    b->rb->activate(true);
}

bool PhysicsWorld::IsSleeping(Id id) const {
    const Body* b = FindBody(id);
    return b && b->rb->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::WakeUp(Id id) {
    Body* b = FindBody(id);
    if (b && !b->desc.kinematic) b->rb->activate(true);
}

// ---------------------------------------------------------------------------------------------
// colliders

std::unique_ptr<btCollisionShape> PhysicsWorld::MakeShape(const Shape& s) const {
    const float tiny = 1.0e-4f;
    switch (s.type) {
    case ShapeType::Box: {
        btVector3 h(std::max(std::abs(s.halfExtents.x()), tiny), std::max(std::abs(s.halfExtents.y()), tiny),
                    std::max(std::abs(s.halfExtents.z()), tiny));
        auto box = std::make_unique<btBoxShape>(h);
        // The default margin is subtracted from the half extents: keep it below them.
        float margin = std::min(0.04f, 0.5f * h[h.minAxis()]);
        box->setMargin(margin);
        return box;
    }
    case ShapeType::Sphere:
        return std::make_unique<btSphereShape>(std::max(std::abs(s.radius), tiny));
    case ShapeType::Capsule: {
        float r = std::max(std::abs(s.radius), tiny);
        float cyl = std::max(0.0f, std::abs(s.height) - 2.0f * r);
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
        return std::make_unique<btCapsuleShape>(r, cyl);
    }
    }
    return nullptr;
}

btTransform PhysicsWorld::OwnObjectPose(const Collider& c) const {
    if (c.desc.body == kNone) return c.desc.pose;
    const Body* b = FindBody(c.desc.body);
    return b ? BodyPose(b->id) * c.desc.pose : c.desc.pose;
}

void PhysicsWorld::MakeOwnObject(Collider& c) {
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    o.setUserIndex(int(Slot(c.id)));
    o.setUserIndex2(kColliderObject);
    o.setFriction(c.desc.friction);
    o.setRestitution(c.desc.restitution);
    o.setWorldTransform(OwnObjectPose(c));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Triggers that follow a body move every step; static ones may move by transform writes.
    // Followers move every step. Static solids sleep, so sleeping bodies resting on them skip
    // the narrow phase (anything awake still meets them).
    o.forceActivationState(c.desc.body != kNone || c.desc.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    m_world->addCollisionObject(&o, int(1u << c.desc.layer), int(m_layerMasks[std::size_t(c.desc.layer)]));
}

void PhysicsWorld::DropOwnObject(Collider& c) {
    if (!c.object) return;
    m_world->removeCollisionObject(c.object.get());
    c.object.reset();
}

PhysicsWorld::Id PhysicsWorld::AddCollider(const ColliderDesc& desc) {
    Body* body = nullptr;
    if (desc.body != kNone) {
        body = FindBody(desc.body);
        if (!body) return kNone;
    }
    const Id id = Allocate(m_colliders, m_freeColliders, m_colliderGenerations);
    const std::uint32_t slot = Slot(id);
    auto c = std::make_unique<Collider>();
    c->id = id;
    c->world = this;
    c->desc = desc;
    c->desc.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    c->shape = MakeShape(desc.shape);
    c->shape->setUserPointer(c.get());
    if (desc.trigger) ++m_triggerCount;
    Collider& ref = *c;
    m_colliders[slot] = std::move(c);
    ++m_colliderCount;
    if (body && !desc.trigger) {
        body->solids.push_back(ref.id);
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
    if (c->object) {
        if (!c->desc.trigger) WakeAround(*c->object);
    } else if (Body* owner = FindBody(c->desc.body)) {
        WakeAround(*owner->rb);
    }
    DropOwnObject(*c);
    if (c->desc.trigger) --m_triggerCount;
    Body* body = FindBody(c->desc.body);
    std::uint32_t slot = Slot(id);
    if (body) {
        auto& list = c->desc.trigger ? body->triggers : body->solids;
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }
    // The shape must outlive the compound's reference to it: detach first, then free.
    std::unique_ptr<Collider> keep = std::move(m_colliders[slot]);
    if (body && !keep->desc.trigger) RebuildBody(*body);
    keep.reset();
    m_freeColliders.push_back(slot);
    --m_colliderCount;
}

void PhysicsWorld::SetColliderPose(Id id, const btTransform& pose) {
    Collider* c = FindCollider(id);
    if (!c) return;
    c->desc.pose = pose;
    if (c->object) {
        const bool wake = !c->desc.trigger && c->desc.body == kNone;
        if (wake) WakeAround(*c->object);
        c->object->setWorldTransform(OwnObjectPose(*c));
        c->object->setInterpolationWorldTransform(c->object->getWorldTransform());
        m_world->updateSingleAabb(c->object.get());
        if (wake) WakeAround(*c->object);
        return;
    }
    if (Body* b = FindBody(c->desc.body)) PlaceBodyShapes(*b, BodyPose(b->id));
}

void PhysicsWorld::SetColliderShape(Id id, const Shape& shape) {
    Collider* c = FindCollider(id);
    if (!c) return;
    c->desc.shape = shape;
    std::unique_ptr<btCollisionShape> old = std::move(c->shape);
    c->shape = MakeShape(shape);
    c->shape->setUserPointer(c);
    if (c->object) {
        if (!c->desc.trigger && c->desc.body == kNone) WakeAround(*c->object);
        c->object->setCollisionShape(c->shape.get());
        m_world->updateSingleAabb(c->object.get());
        // Cached pair algorithms were made for the old shape.
        m_broadphase->getOverlappingPairCache()->cleanProxyFromPairs(c->object->getBroadphaseHandle(),
                                                                     m_dispatcher.get());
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
        p->m_collisionFilterMask = int(m_layerMasks[std::size_t(c->desc.layer)]);
        m_world->refreshBroadphaseProxy(c->object.get());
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
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    m_broadphase->aabbTest(min - margin, max + margin, waker);
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    WakeInBox(min, max);
}

// ---------------------------------------------------------------------------------------------
// joints

PhysicsWorld::Id PhysicsWorld::AddJoint(const JointDesc& desc) {
    Body* a = FindBody(desc.bodyA);
    Body* b = FindBody(desc.bodyB);
    if (!a || !b || a == b) return kNone;
    const Id jid = Allocate(m_joints, m_freeJoints, m_jointGenerations);
    const std::uint32_t slot = Slot(jid);
    auto j = std::make_unique<Joint>();
    j->id = jid;
    j->desc = desc;
    const btTransform toA = a->offset.inverse(), toB = b->offset.inverse();
    j->constraint =
        std::make_unique<btConeTwistConstraint>(*a->rb, *b->rb, toA * desc.frameA, toB * desc.frameB);
    j->constraint->setLimit(desc.swing1, desc.swing2, desc.twist);
    // Thin limbs held at their limits keep a wobble of a few rad/s that is no real motion, for
    // seconds after a ragdoll lands: let them sleep. A limb that really turns about its joint
    // moves its centre faster than the linear threshold long before that.
    for (Body* side : {a, b})
        if (side->joints++ == 0) side->rb->setSleepingThresholds(kSleepLinear, kJointedSleepAngular);
    m_world->addConstraint(j->constraint.get(), true);
    a->rb->activate(true);
    b->rb->activate(true);
    Id id = j->id;
    m_joints[slot] = std::move(j);
    return id;
}

void PhysicsWorld::RemoveJoint(Id id) {
    if (id == kNone || Slot(id) >= m_joints.size()) return;
    auto& j = m_joints[Slot(id)];
    if (!j || j->id != id) return;
    m_world->removeConstraint(j->constraint.get());
    for (Id side : {j->desc.bodyA, j->desc.bodyB}) {
        if (Body* b = FindBody(side)) {
            b->rb->activate(true);
            if (--b->joints == 0) b->rb->setSleepingThresholds(kSleepLinear, kSleepAngular);
        }
    }
    j.reset();
    m_freeJoints.push_back(Slot(id));
}

bool PhysicsWorld::IsJoint(Id id) const {
    if (id == kNone || Slot(id) >= m_joints.size()) return false;
    const auto& j = m_joints[Slot(id)];
    return j && j->id == id;
}

void PhysicsWorld::RefreshJointFrames(const Body& body) {
    for (auto& j : m_joints) {
        if (!j || (j->desc.bodyA != body.id && j->desc.bodyB != body.id)) continue;
        const Body* a = FindBody(j->desc.bodyA);
        const Body* b = FindBody(j->desc.bodyB);
        const btTransform toA = a->offset.inverse(), toB = b->offset.inverse();
        j->constraint->setFrames(toA * j->desc.frameA, toB * j->desc.frameB);
    }
}

void PhysicsWorld::DropJointsOf(Id body) {
    for (auto& j : m_joints)
        if (j && (j->desc.bodyA == body || j->desc.bodyB == body)) RemoveJoint(j->id);
}

// ---------------------------------------------------------------------------------------------
// step

void PhysicsWorld::PlaceAttachedTriggers() {
    for (auto& bp : m_bodies) {
        if (!bp || bp->triggers.empty()) continue;
        btTransform origin = BodyPose(bp->id);
        for (Id id : bp->triggers) {
            Collider& c = *FindCollider(id);
            c.object->setWorldTransform(origin * c.desc.pose);
        }
    }
}

void PhysicsWorld::Step(float dt) {
    m_lastDt = dt;
    for (auto& bp : m_bodies) {
        if (!bp) continue;
        Body& b = *bp;
        btRigidBody& rb = *b.rb;
        b.prePose = rb.getWorldTransform();
        if (b.desc.kinematic) continue;
        if (b.forcesPending) {
            const float invMass = 1.0f / b.desc.mass;
            btVector3 v = rb.getLinearVelocity();
            v += b.force * (dt * invMass) + b.accel * dt + b.impulse * invMass + b.velChange;
            const btMatrix3x3& invI = rb.getInvInertiaTensorWorld();
            btVector3 w = rb.getAngularVelocity();
            w += invI * (b.torque * dt) + b.angAccel * dt + invI * b.angImpulse + b.angVelChange;
            rb.setLinearVelocity(v * rb.getLinearFactor());
            rb.setAngularVelocity(w * rb.getAngularFactor());
            b.force = b.accel = b.impulse = b.velChange = btVector3(0, 0, 0);
            b.torque = b.angAccel = b.angImpulse = b.angVelChange = btVector3(0, 0, 0);
            b.forcesPending = false;
        }
        b.preVelocity = rb.getLinearVelocity();
    }
    PlaceAttachedTriggers();
    m_world->stepSimulation(dt, 0, dt);

    for (auto& bp : m_bodies) {
        if (!bp) continue;
        Body& b = *bp;
        btRigidBody& rb = *b.rb;
        if (b.desc.kinematic) {
            b.preVelocity = rb.getLinearVelocity(); // derived from the move during the step
            continue;
        }
        // The factors already keep frozen axes still; this makes it exact against solver drift and
        // against the centre-of-mass offset turning with the body.
        const int f = b.desc.constraints;
        if (f != 0) {
            btTransform pose = rb.getWorldTransform();
            if ((f & RigidBodyConstraints::FreezeRotation) == RigidBodyConstraints::FreezeRotation) {
                pose.setBasis(b.prePose.getBasis());
                rb.setAngularVelocity(btVector3(0, 0, 0));
            }
            btVector3 v = rb.getLinearVelocity();
            if (f & RigidBodyConstraints::FreezePosition) {
                btTransform origin = pose * b.offset.inverse();
                btVector3 p = origin.getOrigin();
                for (int axis = 0; axis < 3; ++axis) {
                    if (f & (RigidBodyConstraints::FreezePositionX << axis)) {
                        p[axis] = b.heldOrigin[axis];
                        v[axis] = 0;
                    }
                }
                origin.setOrigin(p);
                pose = origin * b.offset;
            }
            rb.setWorldTransform(pose);
            rb.setInterpolationWorldTransform(pose);
            rb.setLinearVelocity(v);
        }
    }
    const bool anyTrigger = m_triggerCount > 0;

    m_contacts.clear();
    m_triggerEvents.clear();
    m_collisionEvents.clear();
    m_curTriggers.clear();
    m_curCollisions.clear();
    if (anyTrigger) {
        // Events describe the poses after the step: move the followers and refresh the pairs.
        PlaceAttachedTriggers();
        m_world->updateAabbs();
        m_world->computeOverlappingPairs();
        CollectTriggerPairs();
    }
    CollectCollisionPairs();
    Diff(m_prevTriggers, m_curTriggers, m_triggerEvents, false);
    Diff(m_prevCollisions, m_curCollisions, m_collisionEvents, true);
}

// Exact overlap of two of our shapes (all convex): GJK on the shapes without their margins, then
// the margins (a sphere's radius, a capsule's radius, a box's rounding) added back.
bool PhysicsWorld::TestOverlap(const btCollisionShape* shapeA, const btTransform& poseA,
                               const btCollisionShape* shapeB, const btTransform& poseB) {
    const auto* a = static_cast<const btConvexShape*>(shapeA);
    const auto* b = static_cast<const btConvexShape*>(shapeB);
    btGjkEpaSolver2::sResults r;
    if (!btGjkEpaSolver2::Distance(a, poseA, b, poseB, poseB.getOrigin() - poseA.getOrigin(), r)) {
        // Cores overlap, or GJK gave up on touching shapes.
        return true;
    }
    return r.distance <= a->getMarginNonVirtual() + b->getMarginNonVirtual();
}

void PhysicsWorld::CollectTriggerPairs() {
    btOverlappingPairCache* cache = m_broadphase->getOverlappingPairCache();
    const int n = cache->getNumOverlappingPairs();
    btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < n; ++i) {
        auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (!IsTriggerObject(o0) && !IsTriggerObject(o1)) continue;
        // Put the single-shape trigger first; the other side may be a body's compound.
        if (!IsTriggerObject(o0)) std::swap(o0, o1);
        const Collider& t = *m_colliders[std::size_t(o0->getUserIndex())];
        const btTransform& tPose = o0->getWorldTransform();
        if (o1->getUserIndex2() == kColliderObject) {
            const Collider& other = *m_colliders[std::size_t(o1->getUserIndex())];
            if (!LayerCollision(t.desc.layer, other.desc.layer)) continue;
            if (TestOverlap(t.shape.get(), tPose, other.shape.get(), o1->getWorldTransform()))
                m_curTriggers.push_back({PairKey(t.id, other.id), 0, 0});
            continue;
        }
        const Body& b = *m_bodies[std::size_t(o1->getUserIndex())];
        btVector3 tMin, tMax;
        o0->getCollisionShape()->getAabb(tPose, tMin, tMax);
        const btTransform& bPose = o1->getWorldTransform();
        for (std::size_t k = 0; k < b.solids.size(); ++k) {
            const Collider& child = *FindCollider(b.solids[k]);
            if (!LayerCollision(t.desc.layer, child.desc.layer)) continue;
            btTransform childPose = b.single ? bPose : bPose * b.compound->getChildTransform(int(k));
            btVector3 cMin, cMax;
            child.shape->getAabb(childPose, cMin, cMax);
            if (!TestAabbAgainstAabb2(tMin, tMax, cMin, cMax)) continue;
            if (TestOverlap(t.shape.get(), tPose, child.shape.get(), childPose))
                m_curTriggers.push_back({PairKey(t.id, child.id), 0, 0});
        }
    }
    std::sort(m_curTriggers.begin(), m_curTriggers.end(),
              [](const PairEntry& a, const PairEntry& b) { return a.key < b.key; });
    m_curTriggers.erase(std::unique(m_curTriggers.begin(), m_curTriggers.end(),
                                    [](const PairEntry& a, const PairEntry& b) { return a.key == b.key; }),
                        m_curTriggers.end());
}

void PhysicsWorld::CollectCollisionPairs() {
    m_raw.clear();
    const int n = m_dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (IsTriggerObject(o0) || IsTriggerObject(o1)) continue;
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Id c0 = ColliderOf(o0, pt.m_index0);
            Id c1 = ColliderOf(o1, pt.m_index1);
            const Collider* k0 = FindCollider(c0);
            const Collider* k1 = FindCollider(c1);
            if (!k0 || !k1) continue;
            const Body* b0 = FindBody(k0->desc.body);
            const Body* b1 = FindBody(k1->desc.body);
            const bool dynamic0 = b0 && !b0->desc.kinematic;
            const bool dynamic1 = b1 && !b1->desc.kinematic;
            if (!dynamic0 && !dynamic1) continue;
            if (!LayerCollision(k0->desc.layer, k1->desc.layer)) continue;
            RawContact raw{PairKey(c0, c1), false, {}};
            raw.penetrating = pt.getDistance() <= 0;
            raw.contact.point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal points from body1 towards body0; events order sides by id.
            raw.contact.normal = c0 < c1 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            raw.contact.separation = pt.getDistance();
            m_raw.push_back(raw);
        }
    }
    std::sort(m_raw.begin(), m_raw.end(),
              [](const RawContact& a, const RawContact& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < m_raw.size();) {
        std::size_t j = i;
        bool penetrating = false;
        while (j < m_raw.size() && m_raw[j].key == m_raw[i].key) penetrating |= m_raw[j++].penetrating;
        const PairKey key = m_raw[i].key;
        // Enter on a touching point; once in, the pair lasts while its manifold keeps points.
        bool keep = penetrating ||
                    std::binary_search(m_prevCollisions.begin(), m_prevCollisions.end(), PairEntry{key, 0, 0},
                                       [](const PairEntry& a, const PairEntry& b) { return a.key < b.key; });
        if (keep) {
            PairEntry e{key, std::uint32_t(m_contacts.size()), std::uint32_t(j - i)};
            for (std::size_t k = i; k < j; ++k) m_contacts.push_back(m_raw[k].contact);
            m_curCollisions.push_back(e);
        }
        i = j;
    }
}

btVector3 PhysicsWorld::SideVelocity(const Collider& c) const {
    const Body* b = FindBody(c.desc.body);
    return b ? b->preVelocity : btVector3(0, 0, 0);
}

void PhysicsWorld::Diff(std::vector<PairEntry>& previous, std::vector<PairEntry>& current,
                        std::vector<Event>& out, bool collision) {
    auto emit = [&](Phase phase, const PairEntry& e) {
        Id a = e.key.a, b = e.key.b;
        const Collider* ca = FindCollider(a);
        const Collider* cb = FindCollider(b);
        // A side that left physics ends its pairs silently.
        if (!ca || !cb) return;
        Event ev{phase, a, b, e.contactBegin, e.contactCount};
        if (collision) {
            ev.velocityA = SideVelocity(*ca);
            ev.velocityB = SideVelocity(*cb);
        }
        out.push_back(ev);
    };
    std::size_t i = 0, j = 0;
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
            emit(Phase::Exit, previous[i++]);
        } else if (i == previous.size() || current[j].key < previous[i].key) {
            emit(Phase::Enter, current[j++]);
        } else {
            emit(Phase::Stay, current[j]);
            ++i;
            ++j;
        }
    }
    previous.swap(current);
    current.clear();
}

// ---------------------------------------------------------------------------------------------
// ray casts

bool PhysicsWorld::RayAccepts(const Collider& c, std::uint32_t layerMask, bool hitTriggers) const {
    if (c.desc.trigger && !hitTriggers) return false;
    return (layerMask >> c.desc.layer) & 1u;
}

namespace {

struct RayFilter {
    std::uint32_t mask;
    bool hitTriggers;
    bool Accepts(const btBroadphaseProxy* proxy) const {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hitTriggers && IsTriggerObject(o)) return false;
        return (std::uint32_t(proxy->m_collisionFilterGroup) & mask) != 0;
    }
};

int ChildIndex(const btCollisionWorld::LocalRayResult& r) {
    return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

} // namespace

bool PhysicsWorld::Raycast(const btVector3& origin, const btVector3& direction, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers, RayHit& hit) {
    if (direction.length2() <= 0.0f || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 to = origin + direction.normalized() * length;
    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsWorld& world;
        RayFilter filter;
        btVector3 normal{0, 0, 0};
        Id collider = kNone;
        Callback(const PhysicsWorld& w, RayFilter f) : world(w), filter(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            Id id = world.ColliderOf(r.m_collisionObject, ChildIndex(r));
            const Collider* c = world.FindCollider(id);
            if (!c || !world.RayAccepts(*c, filter.mask, filter.hitTriggers)) return m_closestHitFraction;
            if (r.m_hitFraction >= m_closestHitFraction && m_collisionObject) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            collider = id;
            normal = normalInWorld ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    } cb(*this, RayFilter{layerMask, hitTriggers});
    NearestRayTest(origin, to, cb);
    if (cb.collider == kNone) return false;
    hit.collider = cb.collider;
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = origin.lerp(to, cb.m_closestHitFraction);
    hit.normal = cb.normal.normalized();
    return true;
}

// Bullet's own ray test visits every bound along the whole ray; for the nearest hit, bounds
// beyond the nearest hit so far are skipped, nearer subtrees first.
void PhysicsWorld::NearestRayTest(const btVector3& from, const btVector3& to,
                                  btCollisionWorld::RayResultCallback& cb) {
    btVector3 dir = to - from;
    const btScalar length = dir.length();
    if (length <= 0) return;
    dir /= length;
    const btVector3 inv(dir.x() == 0 ? BT_LARGE_FLOAT : 1 / dir.x(),
                        dir.y() == 0 ? BT_LARGE_FLOAT : 1 / dir.y(),
                        dir.z() == 0 ? BT_LARGE_FLOAT : 1 / dir.z());
    const unsigned signs[3] = {inv.x() < 0, inv.y() < 0, inv.z() < 0};
    const btTransform fromPose(btMatrix3x3::getIdentity(), from), toPose(btMatrix3x3::getIdentity(), to);
    auto entry = [&](const btDbvtNode* n, btScalar& t) {
        const btVector3 bounds[2] = {n->volume.Mins(), n->volume.Maxs()};
        return btRayAabb2(from, inv, signs, bounds, t, 0, cb.m_closestHitFraction * length);
    };
    std::vector<const btDbvtNode*>& stack = m_rayStack;
    stack.clear();
    for (const btDbvt& set : m_broadphase->m_sets)
        if (set.m_root) stack.push_back(set.m_root);
    while (!stack.empty()) {
        const btDbvtNode* n = stack.back();
        stack.pop_back();
        btScalar t;
        if (!entry(n, t)) continue;
        if (n->isinternal()) {
            btScalar t0 = 0, t1 = 0;
            const bool in0 = entry(n->childs[0], t0), in1 = entry(n->childs[1], t1);
            if (in0 && in1) {
                const bool firstNearer = t0 <= t1;
                stack.push_back(firstNearer ? n->childs[1] : n->childs[0]);
                stack.push_back(firstNearer ? n->childs[0] : n->childs[1]);
            } else if (in0) {
                stack.push_back(n->childs[0]);
            } else if (in1) {
                stack.push_back(n->childs[1]);
            }
            continue;
        }
        auto* proxy = static_cast<btBroadphaseProxy*>(n->data);
        if (!cb.needsCollision(proxy)) continue;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), cb);
    }
}

void PhysicsWorld::RaycastAll(const btVector3& origin, const btVector3& direction, float maxDistance,
                              std::uint32_t layerMask, bool hitTriggers, std::vector<RayHit>& hits) {
    hits.clear();
    if (direction.length2() <= 0.0f || !(maxDistance > 0.0f)) return;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 to = origin + direction.normalized() * length;
    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsWorld& world;
        RayFilter filter;
        btVector3 from, to;
        float length;
        std::vector<RayHit>& out;
        Callback(const PhysicsWorld& w, RayFilter f, btVector3 a, btVector3 b, float l,
                 std::vector<RayHit>& o)
            : world(w), filter(f), from(a), to(b), length(l), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            Id id = world.ColliderOf(r.m_collisionObject, ChildIndex(r));
            const Collider* c = world.FindCollider(id);
            if (!c || !world.RayAccepts(*c, filter.mask, filter.hitTriggers)) return m_closestHitFraction;
            m_collisionObject = r.m_collisionObject;
            btVector3 n = normalInWorld
                              ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            out.push_back({id, from.lerp(to, r.m_hitFraction), n.normalized(), r.m_hitFraction * length});
            return m_closestHitFraction;
        }
    } cb(*this, RayFilter{layerMask, hitTriggers}, origin, to, length, hits);
    m_world->rayTest(origin, to, cb);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

void PhysicsWorld::CapsuleCastAll(const btVector3& a, const btVector3& b, float radius,
                                  const btVector3& direction, float maxDistance, std::uint32_t layerMask,
                                  bool hitTriggers, std::vector<RayHit>& hits) {
    hits.clear();
    if (direction.length2() <= 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return;
    const float length = std::min(maxDistance, kMaxRayLength);
    // Bullet's capsule lies along its local y; the shape is the same either way up.
    btVector3 axis = b - a;
    const btScalar span = axis.length();
    if (axis.y() < 0) axis = -axis;
    const btQuaternion turn =
        span > SIMD_EPSILON ? shortestArcQuat(btVector3(0, 1, 0), axis / span) : btQuaternion::getIdentity();
    btCapsuleShape shape(radius, span);
    const btVector3 centre = (a + b) * 0.5f;
    const btTransform from(turn, centre), to(turn, centre + direction.normalized() * length);
    struct Callback : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld& world;
        RayFilter filter;
        float length;
        std::vector<RayHit>& out;
        Callback(const PhysicsWorld& w, RayFilter f, float l, std::vector<RayHit>& o)
            : world(w), filter(f), length(l), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Id id = world.ColliderOf(r.m_hitCollisionObject, child);
            const Collider* c = world.FindCollider(id);
            if (!c || !world.RayAccepts(*c, filter.mask, filter.hitTriggers)) return m_closestHitFraction;
            btVector3 n = normalInWorld
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Bullet gives the hit point in world space despite its name.
            out.push_back({id, r.m_hitPointLocal, n.normalized(), r.m_hitFraction * length});
            return m_closestHitFraction;
        }
    } cb(*this, RayFilter{layerMask, hitTriggers}, length, hits);
    m_world->convexSweepTest(&shape, from, to, cb, 0);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
}

} // namespace engine
