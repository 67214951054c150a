/*
 * Creates and removes cone-twist joints between two bodies and keeps their frames in line with the
 * bodies' offsets. Each body counts its joints: the first one raises its angular sleeping
 * threshold, and removing the last one restores the default. Ids combine a slot with a generation,
 * so the id of a removed joint does not match a later joint in the same slot.
 */
#include "engine/physics/PhysicsWorld.Internal.h"

namespace engine {
using namespace physics_world;

namespace {
constexpr float kSleepLinear = 0.8f;         // m/s (Bullet's default)
constexpr float kSleepAngular = 1.0f;        // rad/s (Bullet's default)
constexpr float kJointedSleepAngular = 2.0f; // rad/s, bodies held by joints
} // namespace

PhysicsWorld::Id PhysicsWorld::AddJoint(const JointDesc& desc) {
    Body* a = FindBody(desc.bodyA);
    Body* b = FindBody(desc.bodyB);
    // Checked before a slot is allocated, so a refused joint leaves nothing behind.
    if (!a || !b || a == b) return kNone;
    const Id jid = Allocate(joints_, freeJoints_, jointGenerations_);
    const std::uint32_t slot = Slot(jid);
    auto j = std::make_unique<Joint>();
    j->id = jid;
    j->desc = desc;
    // The joint's frames are given relative to the body origins, but Bullet measures from its own
    // body frame, which lies at offset.
    const btTransform toA = a->offset.inverse(), toB = b->offset.inverse();
    j->constraint =
        std::make_unique<btConeTwistConstraint>(*a->rb, *b->rb, toA * desc.frameA, toB * desc.frameB);
    j->constraint->setLimit(desc.swing1, desc.swing2, desc.twist);
    // Thin limbs held at their limits keep a small wobble that is no real motion: let them sleep.
    for (Body* side : {a, b})
        if (side->joints++ == 0) side->rb->setSleepingThresholds(kSleepLinear, kJointedSleepAngular);
    // The flag turns off collisions between the two linked bodies.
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
    // The world holds a plain pointer, so the constraint must leave it before reset destroys it.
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

// Needed after a body's offset changes, or its joints would stay anchored to the old frame.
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

} // namespace engine
