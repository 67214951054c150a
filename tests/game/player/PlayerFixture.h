#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/AnimationController.h"
#include "game/player/Inventory.h"
#include "game/player/Iron.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"
#include "support/AnimationRig.h"

#include <functional>
#include <memory>

// A floor and a runner: a dynamic body with frozen rotations, a capsule, movement, the player
// script, a stack on its back and an animated model (the first child, which leans). The track
// builder adds whatever else a test needs before the scene is built.
class PlayerFixture : public GameFixture {
protected:
    static constexpr const char* kScene = "PlayerTrack";
    static constexpr float kSensitivity = 0.02f; // world units per pixel
    static constexpr float kFollowRate = 10;

    // Called at the end of Build on each load, when the player is fully wired; empty means floor
    // and runner alone.
    std::function<void()> track;
    engine::SceneObject* player = nullptr;
    Player* script = nullptr;
    Movement* movement = nullptr;
    Inventory* inventory = nullptr;
    AnimationController* anim = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* model = nullptr;
    engine::SceneObject* backpack = nullptr;
    engine::SceneObject* hand = nullptr;

    void Launched() override {
        engine::SceneManager::Register(kScene, [this](engine::Scene&) { Build(); });
    }

    // Builds the scene and runs its first frame (start-ups); the game is then Starting.
    void Load() {
        engine::SceneManager::LoadSceneNow(kScene);
        Frame();
    }
    // Loads and starts play with a touch at x, then lets go. A second round is a new launch, so
    // nothing is held from the first.
    void LoadAndPlay(float x = 360) {
        if (played_) Relaunch();
        played_ = true;
        Load();
        engine::Input::FeedPointerDown({x, 300});
        Frame();
    }

    // pos is the centre of the box; size goes to the collider and the object's scale stays
    // untouched. A null tag leaves the object untagged.
    static engine::SceneObject* Box(const char* name, const engine::Vector3& pos, const engine::Vector3& size,
                                    bool trigger = false, const char* tag = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(pos);
        auto* c = o->AddComponent<engine::BoxCollider>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        if (tag) o->SetTag(tag);
        return o;
    }
    // A carried-kind piece: a kinematic trigger tagged "iron".
    static engine::SceneObject* MakeIron(const engine::Vector3& pos) {
        engine::SceneObject* o = Box("Iron", pos, {0.6f, 0.2f, 0.6f}, true, "iron");
        // A trigger does not rest on the floor, so without the kinematic flag gravity would pull
        // the piece down.
        o->AddComponent<engine::RigidBody>()->SetKinematic(true);
        o->AddComponent<Iron>();
        return o;
    }
    // A solid wall 4 wide and 2 high that stands on pos: the centre is lifted by 1, so {0, 0, 4}
    // spans y from 0 to 2.
    static engine::SceneObject* MakeObstacle(const engine::Vector3& pos) {
        engine::SceneObject* o = Box("Wall", pos, {4, 2, 0.5f}, false, "Obstacle");
        o->GetTransform().SetPosition(pos + engine::Vector3(0, 1, 0));
        o->AddComponent<engine::RigidBody>()->SetKinematic(true);
        return o;
    }

    float X() const { return player->GetTransform().Position().x; }
    float Z() const { return player->GetTransform().Position().z; }
    float Lean() const { return model->LocalRotation().EulerAngles().y; }
    // Signed yaw in (-180, 180].
    static float Signed(float deg) { return deg > 180 ? deg - 360 : deg; }

private:
    void Build() {
        engine::SceneObject::Create("GameController")->AddComponent<GameController>();
        // The top face lies at y = 0, and the floor runs from z = -50 to 450.
        Box("Floor", {0, -0.5f, 200}, {40, 1, 500});

        player = engine::SceneObject::Create("Player");
        player->SetTag("Player");
        auto* body = player->AddComponent<engine::RigidBody>();
        // Contacts must not tip the body over; turning is left to the scripts.
        body->SetConstraints(engine::RigidBodyConstraints::FreezeRotation);
        auto* capsule = player->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(2);
        // With height 2 and the centre at 1, the capsule's bottom is at the object's origin, so y
        // = 0 means standing on the floor.
        capsule->SetCenter({0, 1, 0});

        // The rig goes under the player before Stack, Hand and Backpack, which keeps the model the
        // first child, the one that leans.
        support::AnimationRig rig;
        rig.root->GetTransform().SetParent(&player->GetTransform(), false);
        model = &rig.root->GetTransform();
        animator = rig.animator;
        anim = rig.root->AddComponent<AnimationController>();

        engine::SceneObject* stack = engine::SceneObject::Create("Stack", &player->GetTransform());
        stack->GetTransform().SetLocalPosition({0, 1, -0.6f});
        inventory = stack->AddComponent<Inventory>();
        hand = engine::SceneObject::Create("Hand", &player->GetTransform());
        backpack = engine::SceneObject::Create("Backpack", &player->GetTransform());

        movement = player->AddComponent<Movement>();
        movement->animationController = anim;
        movement->controlSensitivity = kSensitivity;
        movement->speedX = kFollowRate;
        script = player->AddComponent<Player>();
        script->Inventory = inventory;
        script->hand = hand;
        script->uurgewch = backpack;

        if (track) track();
    }

private:
    bool played_ = false;
};
