#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale uses the largest axis, so the sphere stays round.
class SphereCollider final : public Collider {
public:
    float Radius() const noexcept { return radius_; }
    void SetRadius(float radius);

private:
    void BuildShape(const Vector3& scale, PhysicsShape& out) const override;
    float radius_ = 0.5f;
};

} // namespace engine
