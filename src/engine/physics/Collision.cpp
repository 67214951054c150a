/*
 * Hands out the other side's parts and the receiver's own collider, each read from its stored Ref
 * at the moment of the call. PhysicsSystem fills the fields; nothing here changes them.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider* Collision::GetCollider() const noexcept {
    return collider_.Get();
}
RigidBody* Collision::GetRigidBody() const noexcept {
    return rigidBody_.Get();
}
SceneObject* Collision::GetSceneObject() const noexcept {
    return object_.Get();
}
Collider* Collision::ThisCollider() const noexcept {
    return thisCollider_.Get();
}

Transform* Collision::GetTransform() const noexcept {
    // An empty object Ref gives a null transform, so callers must test the result.
    SceneObject* o = object_.Get();
    return o ? &o->GetTransform() : nullptr;
}

} // namespace engine
