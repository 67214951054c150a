/*
 * Both lookups resolve the collider reference anew on each call and return null when it yields no
 * collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

RigidBody* RaycastHit::GetRigidBody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidBody() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    Collider* c = collider.Get();
    return c ? &c->GetTransform() : nullptr;
}

} // namespace engine
