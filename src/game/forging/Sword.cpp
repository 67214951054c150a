/*
 * Grows, shortens, holds and throws a sword built as a chain of segments. Each new segment goes
 * through AppendBlade, which places it at the edge of the outermost living entry of Blades, so the
 * order in that vector is the order along the sword. Cuts take from its back, and the throw reads
 * both its reach and its size. Glow, hand blend and flight are routines that advance once per
 * frame by the frame time, while the public methods only start them.
 */
#include "game/forging/Sword.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/Sfx.h"
#include "game/camera/CameraController.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/forging/Enemy.h"
#include "game/forging/SwordEdge.h"
#include "game/player/AnimationController.h"
#include "game/player/Player.h"
#include "toolkit/Ease.h"

#include <cmath>

using engine::Quaternion;
using engine::Vector3;

void Sword::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) AddBlade(static_cast<float>(kDevBladeCount));
    if (engine::Input::GetKeyDown(engine::KeyCode::W)) RemoveOneBlade(Vector3::Zero());
}

// The edge is measured before the copy joins Blades, so it still belongs to the previous outermost
// segment. Without a template, or when copying fails, the result is null and Blades is unchanged.
engine::SceneObject* Sword::AppendBlade(const engine::SceneObject* original) {
    if (!original) return nullptr;
    const Quaternion rotation = Blade ? Blade->GetTransform().Rotation() : GetTransform().Rotation();
    engine::SceneObject* copy = engine::Instantiate(original, GetLastBladeEdge(), rotation, &GetTransform());
    if (!copy) return nullptr;
    Blades.emplace_back(copy);
    return copy;
}

void Sword::AddOneBlade() {
    if (engine::SceneObject* copy = AppendBlade(Blade.Get())) StartRoutine(RedToColor(copy, kBladeGlowTime));
}

void Sword::AddLastBlade() {
    engine::SceneObject* copy = AppendBlade(LastBlade.Get());
    if (!copy) return;
    copy->SetActive(true);
    StartRoutine(RedToColor(copy, kLastBladeGlowTime));
}

// A count of 2.5 appends three segments, as 0, 1 and 2 are below it and 3 is not. Long is stored
// even for a count of zero or less, and the first failed copy ends the loop.
void Sword::AddBlade(float count) {
    Long = count;
    if (count <= 0) return;
    for (int added = 0; static_cast<float>(added) < Long; ++added)
        if (!AppendBlade(Blade.Get())) break;
}

engine::Routine Sword::RedToColor(engine::Ref<engine::SceneObject> blade, float duration) {
    if (!blade) co_return;
    engine::Renderer* renderer = blade->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = blade->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) co_return;
    // The shared pointer keeps the material alive across frames, even if the segment is cut and
    // destroyed while it still glows.
    const std::shared_ptr<engine::Material> material = renderer->GetMaterial();
    const engine::Color initial = material->GetColor();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        material->SetColor(engine::Color::Lerp(kGlow, initial, elapsed / duration));
        co_await engine::NextFrame{};
    }
}

void Sword::IncreaseCount(const Vector3& direction) {
    ++sliceCount;
    // The count rises before the test, so the first kill cuts nothing and the second and fourth
    // do.
    if (sliceCount % 2 == 0) RemoveOneBlade(direction);
}

void Sword::RemoveOneBlade(const Vector3& dir) {
    // Testing the size before the pop keeps the last entry in Blades. The owner is told while the
    // sword still exists, and the destruction comes last.
    if (Blades.size() < 2) {
        Sfx::Play(Cue::SwordBroken);
        if (Owner) Owner->SwordNull(this);
        A::GC().GameOver(true);
        engine::Object::Destroy(&GetSceneObject());
        return;
    }
    // The entry leaves Blades before it is checked, so one whose object is already gone is still
    // dropped, but without sound or push. From here on, new segments attach to the one before it.
    engine::Ref<engine::SceneObject> cut = Blades.back();
    Blades.pop_back();
    if (!cut) return;
    Sfx::Play(Cue::SegmentCut);
    if (SwordEdge* edge = cut->GetComponent<SwordEdge>()) edge->AddForce(dir);
    engine::Object::Destroy(cut.Get(), kCutLifeTime);
}

void Sword::SwapAnimations() {
    if (!Owner || !swordAnimation || !Owner->animationController) return;
    Owner->animationController->SetController(swordAnimation);
}

void Sword::BeAtHand() {
    GetTransform().SetLocalPositionAndRotation(HandPosition, Quaternion::Euler(HandRotation));
    SwapAnimations();
}

void Sword::BeAtHand(float duration) {
    StartRoutine(BeAtHandCor(duration));
}

engine::Routine Sword::BeAtHandCor(float duration) {
    engine::Transform& t = GetTransform();
    const Vector3 startPosition = t.LocalPosition();
    const Quaternion startRotation = t.LocalRotation();
    const Quaternion handRotation = Quaternion::Euler(HandRotation);
    SwapAnimations();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        // With a duration of 0.5, k is 0.5 after 0.25 seconds. A long last frame can take it past
        // 1, and the assignment after the loop then sets the exact pose.
        const float k = elapsed / duration;
        t.SetLocalPositionAndRotation(Vector3::Lerp(startPosition, HandPosition, k),
                                      Quaternion::Lerp(startRotation, handRotation, k));
        co_await engine::NextFrame{};
    }
    // A zero duration never enters the loop: it still ends in the hand pose.
    t.SetLocalPositionAndRotation(HandPosition, handRotation);
}

// Searches from the outer end past entries whose objects are gone. A segment without a child
// counts with its own position, and with no living segment the sword's root is the edge, which
// makes GetLong return 0.
Vector3 Sword::GetLastBladeEdge() const {
    for (auto it = Blades.rbegin(); it != Blades.rend(); ++it) {
        if (!*it) continue;
        const engine::Transform& blade = (*it)->GetTransform();
        return blade.ChildCount() > 0 ? blade.GetChild(0)->Position() : blade.Position();
    }
    return GetTransform().Position();
}

float Sword::GetLong() const {
    return Vector3::Distance(GetTransform().Position(), GetLastBladeEdge());
}

void Sword::RemoveAllColliders() {
    engine::Object::Destroy(GetSceneObject().GetComponent<engine::RigidBody>());
    for (const engine::Ref<engine::SceneObject>& blade : Blades)
        if (blade)
            if (engine::Collider* collider = blade->GetComponent<engine::Collider>())
                collider->SetEnabled(false);
}

void Sword::ThrowTo(Enemy* target) {
    if (!target || !target->Chest) return;
    Sfx::Play(Cue::Throw);
    StartRoutine(ThrowToCor(target));
}

// ThrowTo has checked the target and its chest, which the first lines here use without another
// test. The chest position is read once, so the flight does not track a moving target.
engine::Routine Sword::ThrowToCor(engine::Ref<Enemy> target) {
    engine::Transform& t = GetTransform();
    Vector3 targetPosition = target->Chest->Position();
    // The goal is for the root, not the tip: with a reach of 3 the root stops 2.5 before the
    // chest, and the tip ends 0.5 beyond it.
    targetPosition.z -= GetLong() - kTipPastChest;
    RemoveAllColliders();
    t.SetParent(nullptr, true);
    const Vector3 start = t.Position();
    const Quaternion targetRotation = Quaternion::Euler(kThrowRotation);
    CameraController& camera = A::CM();
    camera.Follow(&t);
    camera.SetOffset(kThrowCameraOffset, kThrowCameraRotation, kThrowCameraTime);
    float elapsed = 0;
    while (elapsed < kThrowTime) {
        elapsed += engine::Time::DeltaTime();
        const float e = Ease::InSine(elapsed / kThrowTime);
        t.SetPositionAndRotation(Vector3::Lerp(start, targetPosition, e),
                                 Quaternion::Lerp(t.Rotation(), targetRotation, e));
        co_await engine::NextFrame{};
    }
    // The target may have been destroyed during the frames of flight, so it is tested again before
    // the sword is attached to it.
    if (!target || !target->Chest) co_return;
    t.SetParent(target->Chest.Get(), true);
    target->Throw(kThrowDirection, static_cast<int>(Blades.size()) - 1);
}
