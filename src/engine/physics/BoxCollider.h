#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's local space, `size` across (before scaling).
class BoxCollider final : public Collider {
public:
    const Vector3& Size() const noexcept { return size_; }
    void SetSize(const Vector3& size);

private:
    void BuildShape(const Vector3& scale, PhysicsShape& out) const override;
    Vector3 size_ = Vector3::One();
};

} // namespace engine
