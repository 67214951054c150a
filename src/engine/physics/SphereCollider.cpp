/*
 * Keeps the radius unscaled and marks the shape dirty on a change; BuildShape applies the scale,
 * so 0.5 under (1, 3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsShape.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void SphereCollider::BuildShape(const Vector3& scale, PhysicsShape& out) const {
    out.type = PhysicsShape::Type::Sphere;
    out.radius = radius_ * std::max({scale.x, scale.y, scale.z});
}

} // namespace engine
