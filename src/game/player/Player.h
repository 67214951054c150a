#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/GameEvent.h"
#include "game/player/Character.h"

namespace engine {
class SceneObject;
class Collider;
class Collision;
} // namespace engine

class Inventory;
class Movement;
class AnimationController;
class Sword;
class Enemy;
class GameController;

// The player's character: runs when play starts and stops at game over, picks up iron, loses
// the bottom of its stack on obstacles, spins after a "Spin" zone, walks on and throws its sword
// after a "Throw" zone, and holds the sword the forge table hands over.
class Player : public Character {
public:
    engine::Ref<::Inventory> Inventory;
    engine::Ref<engine::SceneObject> hand;     // the sword is held as its child
    engine::Ref<engine::SceneObject> uurgewch; // hidden once a sword is held
    engine::Ref<::Movement> movement;
    engine::Ref<::AnimationController> animationController;
    engine::Ref<::Sword> grabbingSword;
    bool isRayHit = false;
    engine::RaycastHit hitObj;
    float spinSpeed = 12;   // degrees per frame
    float speedPercent = 1; // forward speed while spinning
    float waitTime = 0.2f;  // until the next spin step
    bool Spin = false;
    int comboCount = 0;
    float ComboTime = 0;

    static constexpr int kObstacleDrop = 5;
    static constexpr float kSpinStepTime = 0.3f;
    static constexpr float kSpinSpeedStep = 0.9f;
    static constexpr float kSpinPercentStep = 0.05f;
    static constexpr float kThrowWalk = 10;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    void OnGamePlay(engine::Object* sender, const EventArgs& e);
    void OnGameOver(engine::Object* sender, const EventArgs& e);
    void Slash();
    void GrabAnimation();
    void GrabSword(::Sword* swordScript);
    void GrabSword(::Sword* swordScript, float duration);
    void SwordNull(::Sword* swordScript);

private:
    // Takes the sword into the hand; duration < 0 puts it there at once.
    void TakeSword(::Sword* swordScript, float duration);
    void OnThrowZoneLeft(engine::Collider& zone);

    engine::Ref<GameController> subscribed_;
    GameEvent::Token playToken_ = 0;
    GameEvent::Token overToken_ = 0;
};
