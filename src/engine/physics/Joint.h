#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

class PhysicsSystem;
class RigidBody;

// A ball-and-socket joint with cone and twist limits, as ragdoll limbs use: it ties the rigid
// body on its own object to the connected body at `anchor`. The twist axis and the swing axis
// are in this object's local space; limits in degrees, each symmetric about the pose the two
// bodies had when the joint was made. The two bodies stop colliding with each other.
class Joint final : public Component {
public:
    Joint() = default;
    Joint(const Joint& other);
    ~Joint() override;

    RigidBody* ConnectedBody() const noexcept;
    void SetConnectedBody(RigidBody* body);
    const Vector3& Anchor() const noexcept { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& Axis() const noexcept { return axis_; }
    void SetAxis(const Vector3& axis);
    const Vector3& SwingAxis() const noexcept { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    float Swing1Limit() const noexcept { return swing1_; }
    float Swing2Limit() const noexcept { return swing2_; }
    float TwistLimit() const noexcept { return twist_; }
    void SetLimits(float swing1, float swing2, float twist);

    // True while the joint holds the two bodies in the physics world.
    bool IsConnected() const;

protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;

private:
    friend class PhysicsSystem;
    void MarkDirty() noexcept;

    Ref<RigidBody> connected_;
    Vector3 anchor_ = Vector3::Zero();
    Vector3 axis_ = Vector3::Right();
    Vector3 swingAxis_ = Vector3::Up();
    float swing1_ = 45.0f;
    float swing2_ = 45.0f;
    float twist_ = 45.0f;

    // Physics bookkeeping (never copied).
    std::uint64_t worldId_ = ~std::uint64_t{0};
    bool dirty_ = true;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

} // namespace engine
