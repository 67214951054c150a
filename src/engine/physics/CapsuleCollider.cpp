/*
 * Sizes a capsule from its settings and the scale; each setter marks the shape dirty so that the
 * next sync rebuilds it.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsShape.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, 0, 2);
    MarkShapeDirty();
}

void CapsuleCollider::BuildShape(const Vector3& scale, PhysicsShape& out) const {
    out.type = PhysicsShape::Type::Capsule;
    out.axis = direction_;
    const float along = scale[direction_];
    const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    out.radius = radius_ * across;
    // With radius 0.5, height 2 and scale (3, 1, 1) along y, the radius is 1.5 and the height
    // max(2, 3) = 3.
    out.height = std::max(height_ * along, 2.0f * out.radius);
}

} // namespace engine
