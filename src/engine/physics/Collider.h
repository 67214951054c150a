#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

class RigidBody;
class PhysicsSystem;
struct PhysicsShape;

// Base of the collider shapes. A live collider is in physics: it belongs to the nearest rigid
// body on its object or above it (one compound body), or is static when there is none. Its
// size is scaled by the transform's lossy scale. Disabling it, deactivating its object or
// destroying it ends its contacts without exit events; enabling it again gives new enters.
// The collision layer is the scene object's layer.
class Collider : public Component {
public:
    Collider() : Component(Kind::Collider) {}
    Collider(const Collider& other);
    ~Collider() override;

    bool IsTrigger() const noexcept { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Centre of the shape in the object's local space.
    const Vector3& Center() const noexcept { return center_; }
    void SetCenter(const Vector3& center);
    float Friction() const noexcept { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const noexcept { return bounciness_; }
    void SetBounciness(float bounciness);

    // The rigid body this collider is part of (nearest live one on its object or above), or null.
    RigidBody* AttachedRigidBody() const;

protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;
    void OnHierarchyChanged() override;
    // Subclasses call this when their dimensions change.
    void MarkShapeDirty() noexcept {
        shapeDirty_ = true;
        Changed();
    }

private:
    friend class PhysicsSystem;
    // Queues this collider for the next sync.
    void Changed() noexcept;
    // World-size shape for the given absolute lossy scale.
    virtual void BuildShape(const Vector3& scale, PhysicsShape& out) const = 0;

    Vector3 center_ = Vector3::Zero();
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    bool isTrigger_ = false;

    // Physics bookkeeping (never copied).
    std::uint64_t worldId_ = ~std::uint64_t{0};
    RigidBody* owner_ = nullptr;   // registered owner; valid while worldId_ is
    std::uint64_t ownerEpoch_ = 0; // body set version the owner was found at
    int registeredLayer_ = 0;
    bool shapeDirty_ = false;
    bool structureDirty_ = false; // trigger flag changed: re-add
    bool materialDirty_ = false;
    Vector3 cachedPosition_, cachedScale_;
    float cachedRotation_[4] = {0, 0, 0, 0};
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    std::int32_t dirtySlot_ = -1; // place in the physics system's list of colliders to sync
};

} // namespace engine
