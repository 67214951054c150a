#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/MB.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

class AnimationController;

// Moves the player character. With control it runs along +z and steers sideways by the
// finger's horizontal travel inside the corridor |x| <= 6.8, leaning the model; without control
// it walks to a target (facing it, or sliding without turning) and calls back on arrival.
// Distances per rendered frame are speed x the fixed step.
class Movement : public MB {
public:
    using Action = std::function<void()>;

    engine::Ref<AnimationController> animationController;
    bool ControlAble = false;
    float MaxSpeed = 10;
    engine::Ref<engine::Transform> targetPos;   // faced and walked to
    std::optional<engine::Vector3> NoLookTaget; // slid to without turning
    bool shouldROt = false;                     // suspends steering and lean
    float targetX = 0;                          // lateral target x, kept inside the corridor
    float speed = 0;
    float lastFrameFingerPositionX = 0;
    float controlSensitivity = 0.02f; // world units of target per pixel of finger travel
    float speedX = 10;                // lateral follow rate per second
    engine::Ref<engine::Transform> childModel;
    Action afterGoAction;
    float CancelDistance = 0.1f;

    static constexpr float kCorridor = 6.8f;
    static constexpr float kClampX = 6.78f;
    static constexpr float kLeanDeadZone = 0.01f;
    static constexpr float kLeanAngle = 24;
    static constexpr float kLeanRate = 10;
    static constexpr float kStraightenRate = 5;
    static constexpr float kGroundRay = 1.05f;
    static constexpr float kAirRay = 2;
    static constexpr float kGotoCancelDistance = 0.1f;
    // Steered moves stop at walls: the capsule is swept from this height above the feet (so the
    // floor, its seams and low kerbs are not walls) and kept this far from what it meets.
    static constexpr float kStepHeight = 0.3f;
    static constexpr float kSkin = 0.01f;

    void Start() override;
    void Update() override;

    void SetSpeed(float percent);
    void SetSpeedDirect(float value) { speed = value; }
    float GetSpeed() const { return speed; }
    void SetControlAble(bool value) { ControlAble = value; }
    void SetTargetX();
    void LastFrameFingerPos();

    // Slides to the point without turning (noLook is accepted but this form never turns).
    void GoToPosition(const engine::Vector3& point, bool noLook, float speedPercent = 1,
                      Action afterAction = {});
    // Faces and walks to the target transform.
    void GoToPosition(engine::Transform* target, float cancelDistance = kGotoCancelDistance,
                      float speedPercent = 1, Action afterAction = {});
    // Faces and walks to the point, through a temporary "Goto" object removed on arrival or cancel.
    void GoToPosition(const engine::Vector3& point, float cancelDistance = kGotoCancelDistance,
                      Action afterAction = {});
    // Ends an automatic move: stops, and calls the callback unless cancelAfterInvoke.
    void Cancel(bool cancelAfterInvoke = false);
    void ClampPosition();

    bool IsGrounded() const;
    bool IsOnAir() const;
    // The first collider hit by three forward rays from 0.2, 0.9 and 1.6 above the feet; null if none.
    engine::Collider* FrontRayCast(float length) const;

private:
    void ForwardMove(const engine::Vector3& p);
    void MoveNoLook();
    // Lean the model towards angle degrees about y at rate x the fixed step.
    void Lean(float angle, float rate);
    // Moves body and transform together, so reads of either agree before the next step.
    void SetBodyPosition(const engine::Vector3& p);
    // Where a steered move by `delta` from `from` ends: as far as the walls it meets allow,
    // sliding along them (the part of the move into a wall is dropped, and a slide never goes
    // back along -z). Walls are the static
    // solids the character's layer collides with; bodies (obstacles, enemies) are left to
    // physics, whose contacts the rules need.
    engine::Vector3 Swept(const engine::Vector3& from, engine::Vector3 delta);

    std::vector<engine::RaycastHit> hits_; // kept between frames: sweeping allocates only once
};
