#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (direction 0 x, 1 y, 2 z). `height` is the total length, caps
// included; below 2 * radius it is a sphere. The radius scales with the larger of the two other
// axes' scales, the height with the axis' own.
class CapsuleCollider final : public Collider {
public:
    float Radius() const noexcept { return radius_; }
    void SetRadius(float radius);
    float Height() const noexcept { return height_; }
    void SetHeight(float height);
    int Direction() const noexcept { return direction_; }
    void SetDirection(int direction);

private:
    void BuildShape(const Vector3& scale, PhysicsShape& out) const override;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
