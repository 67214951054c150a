/*
 * Collider edits take effect at the physics system's next sync, not at once. Setters store the
 * value, flag what must be rebuilt and queue the collider. Enabling registers it; disabling or
 * destruction unregisters it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Registration, cached owner and dirty flags keep their defaults, so a copy starts outside
// physics.
Collider::Collider(const Collider& other)
    : Component(other), center_(other.center_), friction_(other.friction_), bounciness_(other.bounciness_),
      isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
    PhysicsSystem::Get().Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    structureDirty_ = true;
    Changed();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    shapeDirty_ = true;
    Changed();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    materialDirty_ = true;
    Changed();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    materialDirty_ = true;
    Changed();
}

RigidBody* Collider::AttachedRigidBody() const {
    PhysicsSystem& sys = PhysicsSystem::Get();
    // The cached owner counts only while registered and while the body set is unchanged since it
    // was found.
    if (registryIndex_ != static_cast<std::size_t>(-1) && ownerEpoch_ == sys.BodyEpoch()) return owner_;
    return PhysicsSystem::FindOwner(*this);
}

void Collider::OnEnabledInHierarchy() {
    PhysicsSystem::Get().Register(*this);
}

void Collider::OnDisabledInHierarchy() {
    PhysicsSystem::Get().Unregister(*this);
}

void Collider::OnHierarchyChanged() {
    // Reparenting can change the nearest body without changing the body set, so the cached owner
    // must be made stale here.
    ownerEpoch_ = 0;
    Changed();
}

void Collider::Changed() noexcept {
    PhysicsSystem::Get().Queue(*this);
}

} // namespace engine
