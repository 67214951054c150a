#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace engine

class Player;
class Inventory;
class Movement;
class Sword;

// The table beside the track that forges one sword from the player's carried iron. Entering its
// trigger zone takes the steering away and leads the player to ComePos while a new sword slides
// there and the table starts working; while the player stays, one piece leaves the top of the
// stack every kSwallowInterval and flies into the table to become a segment (the last one the
// tip). On arrival the player grabs the sword and runs on. An empty stack finishes the table for
// good: it stops working and switches its zone off.
class ForgeTable : public engine::Behaviour {
public:
    engine::Ref<::Player> player;
    engine::Ref<::Inventory> inventory;
    engine::Ref<::Movement> movement;
    engine::Ref<engine::SceneObject> Sword;     // the sword template
    engine::Ref<engine::Transform> SwordPos;    // where swallowed iron flies to
    engine::Ref<engine::Transform> SwordInsPos; // where the new sword appears
    engine::Ref<engine::Transform> ComePos;     // where the player is led
    engine::Ref<engine::Transform> lantuu;      // the hammer
    engine::Ref<engine::ParticleSystem> fire;
    engine::Ref<engine::MeshRenderer> ulaanRendered; // red while working, grey otherwise
    bool working = false;
    float WaitTime = 0; // until the next swallow
    bool Forged = false;
    engine::Ref<::Sword> createdSword;
    engine::RoutineHandle SwordGoingCor;

    static constexpr float kSwallowInterval = 0.5f;
    static constexpr float kSwallowTime = 0.5f;
    static constexpr float kSlideTime = 1;
    static constexpr float kArriveDistance = 2.5f;
    static constexpr float kGrabDelay = 0.3f;
    static constexpr float kGrabTime = 0.5f;
    static constexpr float kHammerLow = 0.25f;
    static constexpr float kHammerHigh = 0.75f;
    static constexpr float kHammerRate = 10;
    static inline const engine::Vector3 kSwordBeyondSpot{0, 0, 1.5f};
    static inline const engine::Vector3 kSwordRotation{-90, 0, 0};
    static inline const engine::Color kHot{1, 0, 0, 1};
    static inline const engine::Color kCold{0.5f, 0.5f, 0.5f, 1};

    ForgeTable();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    void Work(bool value);
    engine::SceneObject* instantiateSword();
    void Goto(engine::Transform* item, const engine::Vector3& pos);
    void SwallowMaterial(engine::Transform* item, bool lastItem);
    void ForgeItem();
    void Move();
    // Hands the sword over (run by name, "Grab", kGrabDelay after the arrival).
    void Grab();

private:
    void Arrive();
    engine::Routine SlideRoutine(engine::Ref<engine::Transform> item, engine::Vector3 pos);
    engine::Routine SwallowRoutine(engine::Ref<engine::Transform> item, bool lastItem);
};
