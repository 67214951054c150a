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
constexpr float kJointedSleepAngular = 2.0f; // rad/s, bodies held by joints
constexpr int kColliderObject = 2;
constexpr float kMaxRayLength = 1.0e6f;

std::uint32_t Slot(PhysicsWorld::Id id) { return std::uint32_t(id & 0xFFFFFFFFu); }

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
float DragToDamping(float drag) { return drag <= 0.0f ? 0.0f : 1.0f - std::exp(-drag); }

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
        if (IsTriggerObject(c0) || IsTriggerObject(c1)) return true;
        return IsDynamic(o0) || IsDynamic(o1);
    }

private:
    Id Owner(const btCollisionObject* o) const {
        if (o->getUserIndex2() == kBodyObject) return world_.bodies_[std::size_t(o->getUserIndex())]->id;
        const Collider& c = *world_.colliders_[std::size_t(o->getUserIndex())];
        return c.desc.body;
    }
    bool IsDynamic(Id body) const {
        const Body* b = world_.FindBody(body);
        return b && !b->desc.kinematic;
    }
    const PhysicsWorld& world_;
};

// Parts of a compound on layers that do not collide skip each other (Bullet asks per child pair).
bool PhysicsWorld::ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb || !ca->world) return true;
    return ca->world->LayerCollision(ca->desc.layer, cb->desc.layer);
}

PhysicsWorld::PhysicsWorld() {
    layerMasks_.fill(0xFFFFFFFFu);
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<PairFilter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        config_.get());
    world_->setGravity(gravity_);
    // Only awake objects move by themselves; every other pose change updates its bounds itself.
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

bool PhysicsWorld::IsBody(Id body) const { return FindBody(body) != nullptr; }
bool PhysicsWorld::IsCollider(Id collider) const { return FindCollider(collider) != nullptr; }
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

// ---------------------------------------------------------------------------------------------
// bodies

PhysicsWorld::Id PhysicsWorld::AddBody(const BodyDesc& desc, const btTransform& origin) {
    const Id id = Allocate(bodies_, freeBodies_, bodyGenerations_);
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
    bodies_[slot] = std::move(b);
    ++bodyCount_;
    ApplyMassProps(ref);
    ApplyFactors(ref);
    world_->addRigidBody(ref.rb.get(), 0, 0);
    return ref.id;
}

void PhysicsWorld::RemoveBody(Id id) {
    Body* b = FindBody(id);
    if (!b) return;
    DropJointsOf(id);
    WakeAround(*b->rb);
    // The body goes: its colliders go without re-laying it after each.
    world_->removeRigidBody(b->rb.get());
    for (Id c : b->triggers) {
        Collider& k = *FindCollider(c);
        DropOwnObject(k);
        --triggerCount_;
        colliders_[Slot(c)].reset();
        freeColliders_.push_back(Slot(c));
        --colliderCount_;
    }
    b->compound.reset();
    b->rb->setCollisionShape(nullptr);
    for (Id c : b->solids) {
        colliders_[Slot(c)].reset();
        freeColliders_.push_back(Slot(c));
        --colliderCount_;
    }
    std::uint32_t slot = Slot(id);
    bodies_[slot].reset();
    freeBodies_.push_back(slot);
    --bodyCount_;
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
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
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
        rb.setGravity(b.desc.useGravity ? gravity_ : btVector3(0, 0, 0));
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
}

void PhysicsWorld::ApplyFactors(Body& b) {
    int f = b.desc.constraints;
    btVector3 lin(f & RigidBodyConstraints::FreezePositionX ? 0 : 1, f & RigidBodyConstraints::FreezePositionY ? 0 : 1,
                  f & RigidBodyConstraints::FreezePositionZ ? 0 : 1);
    btVector3 ang(f & RigidBodyConstraints::FreezeRotationX ? 0 : 1, f & RigidBodyConstraints::FreezeRotationY ? 0 : 1,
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
        mask |= layerMasks_[std::size_t(c.desc.layer)];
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
    world_->refreshBroadphaseProxy(b.rb.get());
}

// Re-lays the body from `solids`: one solid is the body's shape itself, more go into a compound
// whose centre of mass is the volume-weighted centre of the children, so forces and gravity act
// where the shapes are, not at the object's pivot.
void PhysicsWorld::RebuildBody(Body& b) {
    const btTransform origin = BodyPose(b.id);
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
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
    if (b.rb->getBroadphaseHandle()) world_->updateSingleAabb(b.rb.get());
    if (b.single) RefreshJointFrames(b);
    if (!b.desc.kinematic) b.rb->activate(true);
}

// Re-inserting drops cached pair algorithms that still point at the old compound layout.
void PhysicsWorld::ReaddBody(Body& b) {
    std::uint32_t group, mask;
    BodyFilter(b, group, mask);
    world_->removeRigidBody(b.rb.get());
    world_->addRigidBody(b.rb.get(), int(group), int(mask));
    if (!b.desc.kinematic) b.rb->activate(true);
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
        b->rb->setGravity(useGravity ? gravity_ : btVector3(0, 0, 0));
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
    if (b->rb->getBroadphaseHandle()) world_->updateSingleAabb(b->rb.get());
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
            if (b->desc.constraints & (RigidBodyConstraints::FreezePositionX << axis)) p[axis] = b->heldOrigin[axis];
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
    case ForceMode::Force: b->force += f; break;
    case ForceMode::Acceleration: b->accel += f; break;
    case ForceMode::Impulse: b->impulse += f; break;
    case ForceMode::VelocityChange: b->velChange += f; break;
    }
    b->forcesPending = true;
    b->rb->activate(true);
}

void PhysicsWorld::AddTorque(Id id, const btVector3& t, ForceMode mode) {
    Body* b = FindBody(id);
    if (!b || b->desc.kinematic) return;
    switch (mode) {
    case ForceMode::Force: b->torque += t; break;
    case ForceMode::Acceleration: b->angAccel += t; break;
    case ForceMode::Impulse: b->angImpulse += t; break;
    case ForceMode::VelocityChange: b->angVelChange += t; break;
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
    world_->addCollisionObject(&o, int(1u << c.desc.layer), int(layerMasks_[std::size_t(c.desc.layer)]));
}

void PhysicsWorld::DropOwnObject(Collider& c) {
    if (!c.object) return;
    world_->removeCollisionObject(c.object.get());
    c.object.reset();
}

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
    c->shape->setUserPointer(c.get());
    if (desc.trigger) ++triggerCount_;
    Collider& ref = *c;
    colliders_[slot] = std::move(c);
    ++colliderCount_;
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
    if (c->desc.trigger) --triggerCount_;
    Body* body = FindBody(c->desc.body);
    std::uint32_t slot = Slot(id);
    if (body) {
        auto& list = c->desc.trigger ? body->triggers : body->solids;
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }
    // The shape must outlive the compound's reference to it: detach first, then free.
    std::unique_ptr<Collider> keep = std::move(colliders_[slot]);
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
        if (wake) WakeAround(*c->object);
        c->object->setWorldTransform(OwnObjectPose(*c));
        c->object->setInterpolationWorldTransform(c->object->getWorldTransform());
        world_->updateSingleAabb(c->object.get());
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
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(min - margin, max + margin, waker);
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
    const Id jid = Allocate(joints_, freeJoints_, jointGenerations_);
    const std::uint32_t slot = Slot(jid);
    auto j = std::make_unique<Joint>();
    j->id = jid;
    j->desc = desc;
    const btTransform toA = a->offset.inverse(), toB = b->offset.inverse();
    j->constraint = std::make_unique<btConeTwistConstraint>(*a->rb, *b->rb, toA * desc.frameA, toB * desc.frameB);
    j->constraint->setLimit(desc.swing1, desc.swing2, desc.twist);
    // Thin limbs held at their limits keep a small wobble that is no real motion: let them sleep.
    for (Body* side : {a, b})
        if (side->joints++ == 0) side->rb->setSleepingThresholds(kSleepLinear, kJointedSleepAngular);
    world_->addConstraint(j->constraint.get(), true);
    a->rb->activate(true);
    b->rb->activate(true);
    Id id = j->id;
    joints_[slot] = std::move(j);
    return id;
}

void PhysicsWorld::RemoveJoint(Id id) {
    if (id == kNone || Slot(id) >= joints_.size()) return;
    auto& j = joints_[Slot(id)];
    if (!j || j->id != id) return;
    world_->removeConstraint(j->constraint.get());
    for (Id side : {j->desc.bodyA, j->desc.bodyB}) {
        if (Body* b = FindBody(side)) {
            b->rb->activate(true);
            if (--b->joints == 0) b->rb->setSleepingThresholds(kSleepLinear, kSleepAngular);
        }
    }
    j.reset();
    freeJoints_.push_back(Slot(id));
}

bool PhysicsWorld::IsJoint(Id id) const {
    if (id == kNone || Slot(id) >= joints_.size()) return false;
    const auto& j = joints_[Slot(id)];
    return j && j->id == id;
}

void PhysicsWorld::RefreshJointFrames(const Body& body) {
    for (auto& j : joints_) {
        if (!j || (j->desc.bodyA != body.id && j->desc.bodyB != body.id)) continue;
        const Body* a = FindBody(j->desc.bodyA);
        const Body* b = FindBody(j->desc.bodyB);
        const btTransform toA = a->offset.inverse(), toB = b->offset.inverse();
        j->constraint->setFrames(toA * j->desc.frameA, toB * j->desc.frameB);
    }
}

void PhysicsWorld::DropJointsOf(Id body) {
    for (auto& j : joints_)
        if (j && (j->desc.bodyA == body || j->desc.bodyB == body)) RemoveJoint(j->id);
}

// ---------------------------------------------------------------------------------------------
// step

void PhysicsWorld::PlaceAttachedTriggers() {
    for (auto& bp : bodies_) {
        if (!bp || bp->triggers.empty()) continue;
        btTransform origin = BodyPose(bp->id);
        for (Id id : bp->triggers) {
            Collider& c = *FindCollider(id);
            c.object->setWorldTransform(origin * c.desc.pose);
        }
    }
}

void PhysicsWorld::Step(float dt) {
    lastDt_ = dt;
    for (auto& bp : bodies_) {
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
    world_->stepSimulation(dt, 0, dt);

    for (auto& bp : bodies_) {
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
    const bool anyTrigger = triggerCount_ > 0;

    contacts_.clear();
    triggerEvents_.clear();
    collisionEvents_.clear();
    curTriggers_.clear();
    curCollisions_.clear();
    if (anyTrigger) {
        // Events describe the poses after the step: move the followers and refresh the pairs.
        PlaceAttachedTriggers();
        world_->updateAabbs();
        world_->computeOverlappingPairs();
        CollectTriggerPairs();
    }
    CollectCollisionPairs();
    Diff(prevTriggers_, curTriggers_, triggerEvents_, false);
    Diff(prevCollisions_, curCollisions_, collisionEvents_, true);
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
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    const int n = cache->getNumOverlappingPairs();
    btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < n; ++i) {
        auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (!IsTriggerObject(o0) && !IsTriggerObject(o1)) continue;
        // Put the single-shape trigger first; the other side may be a body's compound.
        if (!IsTriggerObject(o0)) std::swap(o0, o1);
        const Collider& t = *colliders_[std::size_t(o0->getUserIndex())];
        const btTransform& tPose = o0->getWorldTransform();
        if (o1->getUserIndex2() == kColliderObject) {
            const Collider& other = *colliders_[std::size_t(o1->getUserIndex())];
            if (!LayerCollision(t.desc.layer, other.desc.layer)) continue;
            if (TestOverlap(t.shape.get(), tPose, other.shape.get(), o1->getWorldTransform()))
                curTriggers_.push_back({PairKey(t.id, other.id), 0, 0});
            continue;
        }
        const Body& b = *bodies_[std::size_t(o1->getUserIndex())];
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
                curTriggers_.push_back({PairKey(t.id, child.id), 0, 0});
        }
    }
    std::sort(curTriggers_.begin(), curTriggers_.end(),
              [](const PairEntry& a, const PairEntry& b) { return a.key < b.key; });
    curTriggers_.erase(std::unique(curTriggers_.begin(), curTriggers_.end(),
                                    [](const PairEntry& a, const PairEntry& b) { return a.key == b.key; }),
                        curTriggers_.end());
}

void PhysicsWorld::CollectCollisionPairs() {
    raw_.clear();
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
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
            raw_.push_back(raw);
        }
    }
    std::sort(raw_.begin(), raw_.end(), [](const RawContact& a, const RawContact& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < raw_.size();) {
        std::size_t j = i;
        bool penetrating = false;
        while (j < raw_.size() && raw_[j].key == raw_[i].key) penetrating |= raw_[j++].penetrating;
        const PairKey key = raw_[i].key;
        // Enter on a touching point; once in, the pair lasts while its manifold keeps points.
        bool keep = penetrating || std::binary_search(prevCollisions_.begin(), prevCollisions_.end(),
                                                      PairEntry{key, 0, 0},
                                                      [](const PairEntry& a, const PairEntry& b) {
                                                          return a.key < b.key;
                                                      });
        if (keep) {
            PairEntry e{key, std::uint32_t(contacts_.size()), std::uint32_t(j - i)};
            for (std::size_t k = i; k < j; ++k) contacts_.push_back(raw_[k].contact);
            curCollisions_.push_back(e);
        }
        i = j;
    }
}

btVector3 PhysicsWorld::SideVelocity(const Collider& c) const {
    const Body* b = FindBody(c.desc.body);
    return b ? b->preVelocity : btVector3(0, 0, 0);
}

void PhysicsWorld::Diff(std::vector<PairEntry>& previous, std::vector<PairEntry>& current, std::vector<Event>& out,
                        bool collision) {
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
void PhysicsWorld::NearestRayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb) {
    btVector3 dir = to - from;
    const btScalar length = dir.length();
    if (length <= 0) return;
    dir /= length;
    const btVector3 inv(dir.x() == 0 ? BT_LARGE_FLOAT : 1 / dir.x(), dir.y() == 0 ? BT_LARGE_FLOAT : 1 / dir.y(),
                        dir.z() == 0 ? BT_LARGE_FLOAT : 1 / dir.z());
    const unsigned signs[3] = {inv.x() < 0, inv.y() < 0, inv.z() < 0};
    const btTransform fromPose(btMatrix3x3::getIdentity(), from), toPose(btMatrix3x3::getIdentity(), to);
    auto entry = [&](const btDbvtNode* n, btScalar& t) {
        const btVector3 bounds[2] = {n->volume.Mins(), n->volume.Maxs()};
        return btRayAabb2(from, inv, signs, bounds, t, 0, cb.m_closestHitFraction * length);
    };
    std::vector<const btDbvtNode*>& stack = rayStack_;
    stack.clear();
    for (const btDbvt& set : broadphase_->m_sets)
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
        Callback(const PhysicsWorld& w, RayFilter f, btVector3 a, btVector3 b, float l, std::vector<RayHit>& o)
            : world(w), filter(f), from(a), to(b), length(l), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            Id id = world.ColliderOf(r.m_collisionObject, ChildIndex(r));
            const Collider* c = world.FindCollider(id);
            if (!c || !world.RayAccepts(*c, filter.mask, filter.hitTriggers)) return m_closestHitFraction;
            m_collisionObject = r.m_collisionObject;
            btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            out.push_back({id, from.lerp(to, r.m_hitFraction), n.normalized(), r.m_hitFraction * length});
            return m_closestHitFraction;
        }
    } cb(*this, RayFilter{layerMask, hitTriggers}, origin, to, length, hits);
    world_->rayTest(origin, to, cb);
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

} // namespace engine
