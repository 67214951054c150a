#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

// One contact point, seen from the receiver: the normal points from the other side towards it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f; // negative while penetrating
};

// The argument of the collision callbacks. It names the other side: its collider, its rigid
// body (empty for a static collider) and its object (the other body's object if it has a body,
// else its collider's object). Copy it to keep it beyond the call.
class Collision {
public:
    Collider* GetCollider() const noexcept;
    RigidBody* GetRigidBody() const noexcept;
    SceneObject* GetSceneObject() const noexcept;
    Transform* GetTransform() const noexcept;
    // The receiver's own collider in this contact (a child collider of a compound body).
    Collider* ThisCollider() const noexcept;
    const std::vector<ContactPoint>& Contacts() const noexcept { return contacts_; }
    int ContactCount() const noexcept { return static_cast<int>(contacts_.size()); }
    const ContactPoint& GetContact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }
    // The other side's velocity minus the receiver's, taken before the step that produced it.
    const Vector3& RelativeVelocity() const noexcept { return relativeVelocity_; }

private:
    friend class PhysicsSystem;
    Ref<Collider> collider_;
    Ref<RigidBody> rigidBody_;
    Ref<SceneObject> object_;
    Ref<Collider> thisCollider_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_ = Vector3::Zero();
};

} // namespace engine
