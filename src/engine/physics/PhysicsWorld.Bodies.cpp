#include "engine/physics/PhysicsWorld.Internal.h"

#include <algorithm>
#include <cmath>

namespace engine {
using namespace physics_world;

namespace {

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
    if (ref.desc.kinematic) ref.rb->setActivationState(ISLAND_SLEEPING); // until it is moved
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
        rb.setGravity(b.desc.useGravity ? gravity_ : btVector3(0, 0, 0));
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
    // A kinematic body sleeps until it is moved; a dynamic one feels the world again.
    if (!b.desc.kinematic)
        b.rb->activate(true);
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
    // Queries before the next step see it where it is now; a body without a shape has no bounds
    // that matter (its next collider puts it back in the broadphase where it is).
    if (b->rb->getBroadphaseHandle() && !HasNoShape(*b->rb)) world_->updateSingleAabb(b->rb.get());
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

} // namespace engine
