/*
 * Holds a body's settings in its own fields and drives its counterpart in the physics world
 * through worldId_. Enabling the component registers it with PhysicsSystem, while disabling or
 * destroying it unregisters it. Setting changes are stored first and forwarded only if InWorld()
 * holds, so they can be made at any time. Velocities, forces and sleep state live only in the
 * world, whereas pose calls fall back to the transform when there is no world body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

namespace engine {

namespace {

PhysicsWorld& W() {
    return PhysicsSystem::Get().World();
}
btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}

} // namespace

// Copies settings only: registryIndex_ keeps its default of -1, so InWorld() is false for the copy
// and it cannot drive the original's world body.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other), mass_(other.mass_), drag_(other.drag_), angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_), isKinematic_(other.isKinematic_), constraints_(other.constraints_) {}

// Also runs for bodies that were never enabled or are already disabled, so Unregister() has to
// accept a body that is not registered.
RigidBody::~RigidBody() {
    PhysicsSystem::Get().Unregister(*this);
}

bool RigidBody::InWorld() const noexcept {
    // Being registered is not enough, since the world must also know the id. The index is tested
    // first, so an unregistered body never queries the world.
    return registryIndex_ != static_cast<std::size_t>(-1) && W().IsBody(worldId_);
}

void RigidBody::SetMass(float mass) {
    // Keeps the mass positive: 0 or -5 is stored as 1e-7. Bullet takes a mass of zero to mean an
    // immovable body.
    mass_ = std::max(mass, 1.0e-7f);
    if (InWorld()) W().SetMass(worldId_, mass_);
}
void RigidBody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (InWorld()) W().SetDrag(worldId_, drag_);
}
void RigidBody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    if (InWorld()) W().SetAngularDrag(worldId_, angularDrag_);
}
void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (InWorld()) W().SetUseGravity(worldId_, useGravity);
}
void RigidBody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (InWorld()) W().SetKinematic(worldId_, kinematic);
}
void RigidBody::SetConstraints(int flags) {
    // Bits outside FreezeAll are dropped, so Constraints() can return fewer flags than were passed
    // in.
    constraints_ = flags & RigidBodyConstraints::FreezeAll;
    if (InWorld()) W().SetConstraints(worldId_, constraints_);
}

Vector3 RigidBody::Velocity() const {
    return InWorld() ? FromBt(W().Velocity(worldId_)) : Vector3::Zero();
}
void RigidBody::SetVelocity(const Vector3& v) {
    // No field keeps the velocity, so a value set while the body is outside the world is lost.
    if (InWorld()) W().SetVelocity(worldId_, ToBt(v));
}
Vector3 RigidBody::AngularVelocity() const {
    return InWorld() ? FromBt(W().AngularVelocity(worldId_)) : Vector3::Zero();
}
void RigidBody::SetAngularVelocity(const Vector3& v) {
    if (InWorld()) W().SetAngularVelocity(worldId_, ToBt(v));
}

Vector3 RigidBody::Position() const {
    return InWorld() ? FromBt(W().BodyPose(worldId_).getOrigin()) : GetTransform().Position();
}
Quaternion RigidBody::Rotation() const {
    if (!InWorld()) return GetTransform().Rotation();
    btQuaternion q = W().BodyPose(worldId_).getRotation();
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}

void RigidBody::SetPosition(const Vector3& position) {
    if (!InWorld()) return GetTransform().SetPosition(position);
    // Starts from the current pose so that replacing the origin keeps the rotation.
    btTransform pose = W().BodyPose(worldId_);
    pose.setOrigin(ToBt(position));
    W().SetBodyPose(worldId_, pose);
    poseFromBody_ = true;
}
void RigidBody::SetRotation(const Quaternion& rotation) {
    if (!InWorld()) return GetTransform().SetRotation(rotation);
    btTransform pose = W().BodyPose(worldId_);
    // Scaled to unit length first, for example (0, 0, 0, 2) becomes (0, 0, 0, 1); the origin stays
    // as read.
    pose.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized());
    W().SetBodyPose(worldId_, pose);
    poseFromBody_ = true;
}
void RigidBody::MovePosition(const Vector3& position) {
    if (!InWorld()) return GetTransform().SetPosition(position);
    btTransform pose = W().BodyPose(worldId_);
    pose.setOrigin(ToBt(position));
    W().MoveBody(worldId_, pose);
    poseFromBody_ = true;
}
void RigidBody::MoveRotation(const Quaternion& rotation) {
    if (!InWorld()) return GetTransform().SetRotation(rotation);
    btTransform pose = W().BodyPose(worldId_);
    pose.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized());
    W().MoveBody(worldId_, pose);
    poseFromBody_ = true;
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    // Outside the world the force is dropped, not saved for a later registration.
    if (InWorld()) W().AddForce(worldId_, ToBt(force), mode);
}
void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (InWorld()) W().AddTorque(worldId_, ToBt(torque), mode);
}
void RigidBody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turns the body's axes into world axes using the rotation at the time of the call: after a
    // half turn about y, (0, 0, 1) pushes along (0, 0, -1).
    AddForce(Rotation() * force, mode);
}

bool RigidBody::IsSleeping() const {
    return InWorld() && W().IsSleeping(worldId_);
}
void RigidBody::WakeUp() {
    if (InWorld()) W().WakeUp(worldId_);
}

void RigidBody::OnEnabledInHierarchy() {
    PhysicsSystem::Get().Register(*this);
}
void RigidBody::OnDisabledInHierarchy() {
    PhysicsSystem::Get().Unregister(*this);
}
void RigidBody::OnHierarchyChanged() {
    // A new parent can change which rigid body is nearest to a collider, so the system is told
    // even though no setting changed.
    PhysicsSystem::Get().BodiesChanged();
}

} // namespace engine
