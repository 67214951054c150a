#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>

namespace engine {

class PhysicsSystem;

// Puts its object under physics, together with the colliders on the object and its descendants
// that have no nearer rigid body. Dynamic bodies move by forces and write their pose to the
// transform after each step; kinematic ones take their pose from the transform (or MovePosition)
// and push dynamic bodies without being pushed. Transform writes are picked up just before the
// next step; setting Position/Rotation here teleports the body at the next step.
class RigidBody final : public Component {
public:
    RigidBody() : Component(Kind::RigidBody) {}
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    float Mass() const noexcept { return mass_; }
    void SetMass(float mass);
    float Drag() const noexcept { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const noexcept { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const noexcept { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const noexcept { return isKinematic_; }
    void SetKinematic(bool kinematic);
    // RigidBodyConstraints flags (2/4/8 freeze position x/y/z, 16/32/64 freeze rotation x/y/z).
    int Constraints() const noexcept { return constraints_; }
    void SetConstraints(int flags);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second, world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Kinematic bodies travel there during the next step (pushing what is in the way); dynamic
    // ones are teleported.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Accumulated until the next step, then cleared (ENGINE.md force modes).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;
    void OnHierarchyChanged() override;

private:
    friend class PhysicsSystem;
    bool InWorld() const noexcept;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = RigidBodyConstraints::None;

    // Physics bookkeeping (never copied).
    std::uint64_t worldId_ = ~std::uint64_t{0};
    Vector3 cachedPosition_;
    float cachedRotation_[4] = {0, 0, 0, 0};
    bool poseFromBody_ = false; // moved through this API: write the pose back after the step
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    std::int32_t dirtySlot_ = -1; // place in the physics system's list of bodies to sync
};

} // namespace engine
