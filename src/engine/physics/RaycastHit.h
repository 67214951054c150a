#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

// What a ray cast hit.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point = Vector3::Zero();
    Vector3 normal = Vector3::Zero();
    float distance = 0.0f;

    // The hit collider's rigid body (null for a static collider) and its transform.
    RigidBody* GetRigidBody() const;
    Transform* GetTransform() const;
};

} // namespace engine
