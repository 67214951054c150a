#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
class AnimatorOverrideController;
} // namespace engine

class Player;
class Enemy;

// A sword: a chain of blade segments from the hilt outwards, grown by the forge table, held in
// the player's hand, shortened by every second kill and finally thrown at an enemy.
//
// The template carries this script, the tag "Sword" and a kinematic rigid body on its root, so
// that the segments' colliders touch dynamic enemies as one body. Every segment (each entry of
// Blades, Blade and LastBlade) has a collider, a SwordEdge and, as child 0, a marker at its edge.
// Blades starts with at least one entry and is never emptied.
class Sword : public engine::Behaviour {
public:
    engine::Vector3 HandPosition;               // local pose under the hand while held
    engine::Vector3 HandRotation;               // Euler degrees
    engine::Ref<engine::SceneObject> Blade;     // copied for each ordinary segment, in its world rotation
    engine::Ref<engine::SceneObject> LastBlade; // the tip; may be inactive, its copy is activated
    std::vector<engine::Ref<engine::SceneObject>> Blades;               // hilt outwards
    std::shared_ptr<engine::AnimatorOverrideController> swordAnimation; // the owner's set while held
    engine::Ref<Player> Owner;
    float Long = 0;     // the count last passed to AddBlade
    int sliceCount = 0; // enemies killed

    static constexpr float kBladeGlowTime = 2;
    static constexpr float kLastBladeGlowTime = 3;
    static constexpr float kCutLifeTime = 3;
    static constexpr float kThrowTime = 0.25f;
    static constexpr float kTipPastChest = 0.5f;
    static constexpr int kDevBladeCount = 10;
    static inline const engine::Color kGlow{1, 0, 0, 1};
    // The blade runs along the sword's local +z: this lays it along the flight (+z), edge up,
    // so the tip ends kTipPastChest beyond the chest instead of sticking out sideways.
    static inline const engine::Vector3 kThrowRotation{0, 0, -90};
    static inline const engine::Vector3 kThrowDirection{0, 0.5f, 1};
    static inline const engine::Vector3 kThrowCameraOffset{0, 10, -11};
    static inline const engine::Vector3 kThrowCameraRotation{40, 0, 0};
    static constexpr float kThrowCameraTime = 1;

    // Development keys: Q adds kDevBladeCount segments, W cuts one off.
    void Update() override;

    // An ordinary segment that glows red and cools to its colour over kBladeGlowTime.
    void AddOneBlade();
    // The tip, cooling over kLastBladeGlowTime.
    void AddLastBlade();
    // Long = count; appends ceil(count) ordinary segments at once without the glow.
    void AddBlade(float count);
    // Counts a kill; every second one cuts off the outermost segment along direction.
    void IncreaseCount(const engine::Vector3& direction);
    int GetCount() const { return sliceCount; }
    // Cuts off the outermost segment (it flies off and is gone kCutLifeTime later); with only one
    // left the sword breaks instead: the owner lets go, the game is over and the sword is destroyed.
    void RemoveOneBlade(const engine::Vector3& dir);
    // Into the hand pose at once, with the owner's animations swapped for swordAnimation.
    void BeAtHand();
    // The same, blending into the hand pose over duration seconds.
    void BeAtHand(float duration);
    // Flies the held sword into the target's chest over kThrowTime with the camera following,
    // then knocks the target away with one less than the number of segments.
    void ThrowTo(Enemy* target);

private:
    engine::Vector3 GetLastBladeEdge() const;
    float GetLong() const; // the reach: root to the outermost edge
    void RemoveAllColliders();
    engine::SceneObject* AppendBlade(const engine::SceneObject* original);
    void SwapAnimations();

    engine::Routine RedToColor(engine::Ref<engine::SceneObject> blade, float duration);
    engine::Routine BeAtHandCor(float duration);
    engine::Routine ThrowToCor(engine::Ref<Enemy> target);
};
