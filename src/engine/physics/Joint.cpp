/*
 * Stores a joint's settings and leaves the building to PhysicsSystem: a setter records its value
 * and flags the joint, and the next sync rebuilds it. Enabling registers the joint; disabling or
 * destroying it unregisters it.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace engine {

// The bookkeeping fields keep their defaults, so the copy starts unregistered and holds no claim
// on the source's world joint.
Joint::Joint(const Joint& other)
    : Component(other), connected_(other.connected_), anchor_(other.anchor_), axis_(other.axis_),
      swingAxis_(other.swingAxis_), swing1_(other.swing1_), swing2_(other.swing2_), twist_(other.twist_) {}

Joint::~Joint() {
    PhysicsSystem::Get().Unregister(*this);
}

// The rebuild takes the bodies' poses of that moment as the new neutral pose, so even a change of
// limits moves their centre. Several setters before one sync cost one rebuild.
void Joint::MarkDirty() noexcept {
    dirty_ = true;
    PhysicsSystem::Get().JointsChanged();
}

RigidBody* Joint::ConnectedBody() const noexcept {
    return connected_.Get();
}

void Joint::SetConnectedBody(RigidBody* body) {
    connected_ = body;
    MarkDirty();
}
void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    MarkDirty();
}
void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    MarkDirty();
}
void Joint::SetSwingAxis(const Vector3& axis) {
    swingAxis_ = axis;
    MarkDirty();
}
void Joint::SetLimits(float swing1, float swing2, float twist) {
    swing1_ = swing1;
    swing2_ = swing2;
    twist_ = twist;
    MarkDirty();
}

bool Joint::IsConnected() const {
    PhysicsSystem& sys = PhysicsSystem::Get();
    // Pending changes are pushed first so that the answer includes them; an unregistered joint has
    // none to push.
    if (registryIndex_ != static_cast<std::size_t>(-1)) sys.Sync();
    return sys.World().IsJoint(worldId_);
}

void Joint::OnEnabledInHierarchy() {
    PhysicsSystem::Get().Register(*this);
}
void Joint::OnDisabledInHierarchy() {
    PhysicsSystem::Get().Unregister(*this);
}

} // namespace engine
