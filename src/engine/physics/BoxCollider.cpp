/*
 * Halves the full edge lengths after scaling, so size 2 at scale 3 gives a half extent of 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsShape.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider::BuildShape(const Vector3& scale, PhysicsShape& out) const {
    out.type = PhysicsShape::Type::Box;
    out.halfExtents = Vector3::Scale(size_, scale) * 0.5f;
}

} // namespace engine
