/*
 * Each frame the runner is either steered by the finger or carried to a target, depending on
 * ControlAble. A steered frame makes two swept moves, forward and then sideways, and ends by
 * pulling the runner back inside the corridor. An automatic move is set up by one of the
 * GoToPosition forms, advanced by Update, and finished by Cancel, which stops the runner and runs
 * the stored callback. Automatic moves place body and transform directly, without the wall sweep.
 * Both modes keep the lateral target and the last finger position current, so control can change
 * hands without a sideways jump.
 */
#include "game/player/Movement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/player/AnimationController.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
constexpr const char* kGotoName = "Goto";
constexpr float kFrontRayHeights[] = {0.2f, 0.9f, 1.6f};

// The steering target never leaves the corridor: a drag past its edge is not stored, so a drag
// back moves the runner at once.
float InCorridor(float x) {
    return engine::Scalar::Clamp(x, -Movement::kCorridor, Movement::kCorridor);
}
float Step() {
    return engine::Time::FixedDeltaTime();
}
// A temporary target made by the point form of GoToPosition.
bool IsGoto(const engine::Ref<engine::Transform>& t) {
    return t && t->GetSceneObject().Name() == kGotoName;
}
void DestroyGoto(engine::Ref<engine::Transform>& t) {
    if (IsGoto(t)) engine::Object::Destroy(&t->GetSceneObject());
}
} // namespace

// The first child, when there is one, replaces whatever model was assigned before; with no child
// the existing reference stays.
void Movement::Start() {
    if (GetTransform().ChildCount() > 0) childModel = GetTransform().GetChild(0);
}

void Movement::Update() {
    if (!IsPlaying()) return;
    engine::Transform& t = tf();
    const float pointerX = MP().x;

    if (ControlAble) {
        // Forward travel is swept apart from the sideways step below, so a wall ahead does not use
        // up the steering. The position is read again afterwards because the sweep may have slid
        // the runner sideways.
        t.SetPosition(Swept(t.Position(), engine::Vector3::Forward() * (speed * Step())));
        // On the frame a touch begins, the stored finger position is moved to the touch, so the
        // travel is zero and the target does not jump to a new finger.
        if (IsDown()) lastFrameFingerPositionX = pointerX;
        engine::Vector3 p = t.Position();
        const bool inside = p.x >= -kCorridor && p.x <= kCorridor;
        if (IsClick() && inside && !shouldROt) {
            // Finger travel moves the target, not the runner: 50 pixels at the default 0.02 shift
            // it by 1 unit.
            targetX = InCorridor(targetX + (pointerX - lastFrameFingerPositionX) * controlSensitivity);
            // Closes a share of the remaining gap. At speedX 10, a frame of 1/60 s covers about a
            // sixth of it, and a frame of 0.1 s or longer covers all of it; the clamp keeps a slow
            // frame from overshooting the target.
            const float dx = (targetX - p.x) * engine::Scalar::Clamp01(DT() * speedX);
            p = Swept(p, engine::Vector3(dx, 0, 0));
            t.SetPosition(p);
            const float d = targetX - p.x;
            if (d > kLeanDeadZone)
                Lean(kLeanAngle, kLeanRate);
            else if (d < -kLeanDeadZone)
                Lean(-kLeanAngle, kLeanRate);
            else
                Lean(0, kStraightenRate);
        } else if (!IsClick() && !shouldROt) {
            Lean(0, kStraightenRate);
        }
        p = t.Position();
        // The runner is put back at 6.78, slightly inside the 6.8 limit, so the inside test above
        // passes on the next frame and steering keeps working. A runner at x = 7.1 lands on 6.78.
        if (p.x < -kCorridor)
            t.SetPosition({-kClampX, p.y, p.z});
        else if (p.x > kCorridor)
            t.SetPosition({kClampX, p.y, p.z});
    } else {
        // A target transform takes precedence over a slide point when both are set.
        if (targetPos) {
            ForwardMove(targetPos->Position());
        } else if (!NoLookTaget) {
            // With nowhere to go, only the finger position is tracked; lean and lateral target
            // stay as they were.
            lastFrameFingerPositionX = pointerX;
            return;
        } else {
            MoveNoLook();
        }
        Lean(0, kStraightenRate);
        // The lateral target follows the automatic move, so when control returns the runner is not
        // drawn back to where it was last steered.
        targetX = InCorridor(t.Position().x);
    }
    lastFrameFingerPositionX = pointerX;
}

// Covers a fraction of the remaining turn on each call, so the lean eases in and never snaps. With
// a fixed step of 0.02 s, rate 10 covers a fifth of it and rate 5 a tenth.
void Movement::Lean(float angle, float rate) {
    if (!childModel) return;
    const engine::Quaternion to = engine::Quaternion::AngleAxis(angle, engine::Vector3::Up());
    childModel->SetLocalRotation(engine::Quaternion::Lerp(childModel->LocalRotation(), to, rate * Step()));
}

// Takes a fraction of MaxSpeed: 0.5 with a MaxSpeed of 10 gives speed 5 and passes 0.5 to the
// animation. A MaxSpeed of zero passes 0 instead of dividing by it. SetSpeedDirect leaves the
// animation alone.
void Movement::SetSpeed(float percent) {
    speed = MaxSpeed * percent;
    if (animationController) animationController->SetSpeed(MaxSpeed != 0 ? speed / MaxSpeed : 0);
}

void Movement::SetTargetX() {
    targetX = InCorridor(tf().Position().x);
}

void Movement::LastFrameFingerPos() {
    lastFrameFingerPositionX = MP().x;
}

// The move advances only while ControlAble is false, and this call does not change that flag. A
// callback still waiting from an earlier move is replaced without being called; the other two
// forms do the same.
void Movement::GoToPosition(const engine::Vector3& point, bool /*noLook*/, float speedPercent,
                            Action afterAction) {
    SetSpeed(speedPercent);
    DestroyGoto(targetPos);
    // Must be emptied, since Update would otherwise keep walking to the old target and never reach
    // the slide.
    targetPos = {};
    CancelDistance = kGotoCancelDistance;
    NoLookTaget = point;
    afterGoAction = std::move(afterAction);
}

void Movement::GoToPosition(engine::Transform* target, float cancelDistance, float speedPercent,
                            Action afterAction) {
    SetSpeed(speedPercent);
    // Passing the current target again must not destroy it, because it may be a temporary one that
    // is still in use.
    if (targetPos.Get() != target) DestroyGoto(targetPos);
    targetPos = target;
    CancelDistance = cancelDistance;
    afterGoAction = std::move(afterAction);
}

void Movement::GoToPosition(const engine::Vector3& point, float cancelDistance, Action afterAction) {
    SetSpeed(1);
    CancelDistance = cancelDistance;
    DestroyGoto(targetPos);
    engine::SceneObject* marker = engine::SceneObject::Create(kGotoName);
    marker->GetTransform().SetPosition(point);
    targetPos = &marker->GetTransform();
    afterGoAction = std::move(afterAction);
}

// Both kinds of target are cleared, so a slide point left from an earlier call cannot take over
// once a walk ends. The speed drops to 0 before the callback runs, so a speed set by the callback
// stands.
void Movement::Cancel(bool cancelAfterInvoke) {
    DestroyGoto(targetPos);
    targetPos = {};
    NoLookTaget.reset();
    SetSpeed(0);
    // Taken out first: the callback may start the next move.
    Action action = std::exchange(afterGoAction, nullptr);
    if (!cancelAfterInvoke && action) action();
}

void Movement::ForwardMove(const engine::Vector3& p) {
    engine::Transform& t = tf();
    // The target's own height is ignored: the runner heads for the point at y = 0.
    const engine::Vector3 ground(p.x, 0, p.z);
    t.LookAt(ground);
    SetBodyPosition(t.Position() + t.Forward() * (speed * Step()));
    if (engine::Vector3::Distance(t.Position(), ground) < CancelDistance) Cancel(false);
    // Runs after a possible Cancel, so it also applies to a position the callback has just set.
    ClampPosition();
}

// Expects NoLookTaget to be set, which Update checks first. MoveTowards stops at the point instead
// of passing it, and the slide is not held to the corridor.
void Movement::MoveNoLook() {
    const engine::Vector3 target = *NoLookTaget;
    SetBodyPosition(engine::Vector3::MoveTowards(tf().Position(), target, speed * Step()));
    if (engine::Vector3::Distance(tf().Position(), target) < CancelDistance) Cancel(false);
}

void Movement::ClampPosition() {
    engine::Vector3 p = tf().Position();
    if (p.x > -kCorridor && p.x < kCorridor) return;
    p.x = engine::Scalar::Clamp(p.x, -kCorridor, kCorridor);
    SetBodyPosition(p);
}

void Movement::SetBodyPosition(const engine::Vector3& p) {
    if (engine::RigidBody* body = rb()) body->SetPosition(p);
    tf().SetPosition(p);
}

// Without an enabled, solid capsule there is nothing to sweep, and the full move is returned. The
// result is only a position; the caller has to apply it.
engine::Vector3 Movement::Swept(const engine::Vector3& from, engine::Vector3 delta) {
    const auto* capsule = GetComponent<engine::CapsuleCollider>();
    if (!capsule || !capsule->IsEnabled() || capsule->IsTrigger()) return from + delta;
    const int layer = GetSceneObject().Layer();
    std::uint32_t mask = 0;
    // One bit for each of the 32 layers, built anew on every call, so a change to the collision
    // matrix counts from the next move.
    for (int other = 0; other < 32; ++other)
        if (!engine::Physics::GetIgnoreLayerCollision(layer, other)) mask |= 1u << other;
    const float r = capsule->Radius();
    const engine::Vector3 centre = capsule->Center();
    const float half = std::max(capsule->Height() * 0.5f - r, 0.0f);
    // The sphere centres relative to the feet, the lower one lifted by the step height.
    const engine::Vector3 low(centre.x, std::max(centre.y - half, 0.0f) + kStepHeight + r, centre.z);
    const engine::Vector3 high(centre.x, std::max(centre.y + half, low.y), centre.z);
    engine::Vector3 at = from;
    // Three tries: into a wall, along it, and along a second wall in a corner.
    for (int tries = 0; tries < 3; ++tries) {
        const float length = delta.Magnitude();
        // Ends the loop once the move is used up, and keeps the division below away from a zero
        // length.
        if (length < 1e-6f) break;
        const engine::Vector3 dir = delta / length;
        engine::Physics::CapsuleCastAll(at + low, at + high, r, dir, hits_, length + kSkin, mask, false);
        const engine::RaycastHit* wall = nullptr;
        engine::Vector3 n;
        for (const engine::RaycastHit& h : hits_) {
            n = engine::Vector3(h.normal.x, 0, h.normal.z);
            // Only the horizontal part of the normal is judged. A flat floor gives 0 and is
            // skipped, while a 45 degree slope gives 0.5 and counts as a wall.
            if (h.GetRigidBody() || n.SqrMagnitude() < 0.25f) continue; // a body, or floor and ceiling
            n = n.Normalized();
            if (engine::Vector3::Dot(n, dir) >= 0) continue; // moving away from it
            wall = &h;
            break;
        }
        if (!wall) return at + delta;
        // Stops kSkin short of the wall. A runner already closer than that stays put rather than
        // being pushed backwards.
        const float travel = std::max(wall->distance - kSkin, 0.0f);
        at += dir * travel;
        delta -= dir * travel;
        // Removes the part pointing into the wall. A remainder of (0.1, 0, 0.2) against a wall
        // with normal (0, 0, -1) becomes (0.1, 0, 0), which the next try sweeps.
        delta -= n * engine::Vector3::Dot(delta, n);
        delta.y = 0;
        // Never back down the road: steered sideways into an angled wall, the runner stops
        // there instead of sliding back along it.
        delta.z = std::max(delta.z, 0.0f);
    }
    // Whatever is left of the move after the last try is dropped.
    return at;
}

// The ray starts 1 above the feet, so it reaches 0.05 below them. The ray of IsOnAir reaches 1
// below, so with the feet 0.5 above the floor both methods return false.
bool Movement::IsGrounded() const {
    return engine::Physics::Raycast(GetTransform().Position() + engine::Vector3::Up(),
                                    engine::Vector3::Down(), kGroundRay)
        .has_value();
}

bool Movement::IsOnAir() const {
    return !engine::Physics::Raycast(GetTransform().Position() + engine::Vector3::Up(),
                                     engine::Vector3::Down(), kAirRay)
                .has_value();
}

engine::Collider* Movement::FrontRayCast(float length) const {
    const engine::Transform& t = GetTransform();
    // Rays are tried from the lowest up and the first hit wins, even if a higher ray would meet
    // something nearer.
    for (float h : kFrontRayHeights)
        if (auto hit =
                engine::Physics::Raycast(t.Position() + engine::Vector3::Up() * h, t.Forward(), length))
            return hit->collider.Get();
    return nullptr;
}
