#pragma once

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "game/forging/Enemy.h"
#include "game/forging/ForgeTable.h"
#include "game/forging/Sword.h"
#include "game/forging/SwordEdge.h"
#include "game/player/PlayerFixture.h"

#include <memory>

// The player's track with the forging pieces: swords of 0.5-long segments laid along their local
// +z, enemies with a dynamic body and a chest point, and a forge table. Iron and swords sit on
// layers the table's zone ignores, so only the runner counts its swallow time down.
class ForgingFixture : public PlayerFixture {
protected:
    static constexpr float kSegment = 0.5f;
    static constexpr int kSwordLayer = 9;
    static constexpr int kIronLayer = 10;
    static constexpr int kTableLayer = 11;
    static inline const engine::Color kSteel{0.2f, 0.4f, 0.6f, 1};
    static inline const engine::Color kTipSteel{0.7f, 0.7f, 0.8f, 1};

    void Launched() override {
        PlayerFixture::Launched();
        engine::Random::Seed(7);
        engine::Physics::IgnoreLayerCollision(kTableLayer, kSwordLayer);
        engine::Physics::IgnoreLayerCollision(kTableLayer, kIronLayer);
        engine::Templates::Register(kSwordPath, [] { return MakeSwordObject(); });
    }

    static constexpr const char* kSwordPath = "ForgingTest/Sword";

    static engine::SceneObject* MakeSegment(const char* name, engine::Transform* parent,
                                            const engine::Color& c) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        o->SetLayer(kSwordLayer);
        engine::SceneObject* edge = engine::SceneObject::Create("Edge", &o->GetTransform());
        edge->GetTransform().SetLocalPosition({0, 0, kSegment});
        engine::SceneObject* trail = engine::SceneObject::Create("Trail", &o->GetTransform());
        trail->AddComponent<engine::Trail>();
        trail->SetActive(false);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({0.2f, 0.2f, kSegment});
        box->SetCenter({0, 0, kSegment / 2});
        auto material = engine::Material::Create();
        material->SetColor(c);
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        o->AddComponent<SwordEdge>()->trail = trail;
        return o;
    }

    // A sword with its one template segment and an inactive tip, held along the hand's +z.
    static engine::SceneObject* MakeSwordObject(engine::Transform* parent = nullptr) {
        engine::SceneObject* root = engine::SceneObject::Create("Sword", parent);
        root->SetTag("Sword");
        root->SetLayer(kSwordLayer);
        root->AddComponent<engine::RigidBody>()->SetKinematic(true);
        auto* sword = root->AddComponent<Sword>();
        sword->Blade = MakeSegment("Blade", &root->GetTransform(), kSteel);
        sword->LastBlade = MakeSegment("Tip", &root->GetTransform(), kTipSteel);
        sword->LastBlade->SetActive(false);
        sword->Blades = {sword->Blade};
        sword->HandPosition = {0, 0, 0.2f};
        sword->HandRotation = {0, 0, 0};
        sword->swordAnimation =
            std::make_shared<engine::AnimatorOverrideController>(support::AnimationRig::MakeController());
        return root;
    }
    // Away from the runner unless given a parent.
    static Sword* MakeSword(int segments = 1, engine::Transform* parent = nullptr) {
        engine::SceneObject* root = MakeSwordObject(parent);
        if (!parent) root->GetTransform().SetPosition({-10, 1, 0});
        auto* sword = root->GetComponent<Sword>();
        if (segments > 1) sword->AddBlade(static_cast<float>(segments - 1));
        return sword;
    }

    // An enemy standing at pos: a dynamic body with a box, an animated figure and a chest point.
    // A throw target's zone lies zoneDepth in front of it.
    static Enemy* MakeEnemy(const engine::Vector3& pos, bool throwZone = false, float zoneDepth = 8) {
        engine::SceneObject* o = engine::SceneObject::Create("Enemy");
        o->GetTransform().SetPosition(pos);
        o->AddComponent<engine::RigidBody>()->SetConstraints(engine::RigidBodyConstraints::FreezeRotation);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 2, 1});
        box->SetCenter({0, 1, 0});
        support::AnimationRig rig;
        rig.root->GetTransform().SetParent(&o->GetTransform(), false);
        auto* enemy = o->AddComponent<Enemy>();
        enemy->animationController = rig.root->AddComponent<AnimationController>();
        // One ragdoll part, the spine: animated (kinematic, no collision) until the enemy dies.
        engine::SceneObject* spine = engine::SceneObject::Create("Spine", &rig.root->GetTransform());
        spine->GetTransform().SetLocalPosition({0, 1.2f, 0});
        spine->AddComponent<engine::RigidBody>();
        auto* spineBox = spine->AddComponent<engine::BoxCollider>();
        spineBox->SetSize({0.3f, 0.5f, 0.3f});
        enemy->animationController->ragdollCollisers = {spineBox};
        enemy->animationController->spineCollider = spineBox;
        engine::SceneObject* chest = engine::SceneObject::Create("Chest", &o->GetTransform());
        chest->GetTransform().SetLocalPosition({0, 1.3f, 0});
        enemy->Chest = &chest->GetTransform();
        engine::SceneObject* effect = engine::SceneObject::Create("Effect", &o->GetTransform());
        enemy->particle = effect->AddComponent<engine::ParticleSystem>();
        if (throwZone) {
            engine::SceneObject* zone = engine::SceneObject::Create("Throw", &o->GetTransform());
            zone->GetTransform().SetLocalPosition({0, 0.5f, -zoneDepth});
            auto* c = zone->AddComponent<engine::BoxCollider>();
            c->SetSize({14, 3, 2});
            c->SetTrigger(true);
        }
        return enemy;
    }

    struct Table {
        ForgeTable* script;
        engine::Collider* zone;
    };
    // A table beside the track at z with a zone of the given depth; the runner is led to a spot
    // halfway in.
    static Table MakeTable(float z, float depth) {
        engine::SceneObject* o = engine::SceneObject::Create("ForgeTable");
        o->SetLayer(kTableLayer);
        o->GetTransform().SetPosition({3, 0, z});
        auto* zone = o->AddComponent<engine::BoxCollider>();
        zone->SetSize({8, 4, depth});
        zone->SetCenter({0, 2, depth / 2});
        zone->SetTrigger(true);
        auto* table = o->AddComponent<ForgeTable>();
        auto point = [o](const char* name, const engine::Vector3& local) {
            engine::SceneObject* p = engine::SceneObject::Create(name, &o->GetTransform());
            p->GetTransform().SetLocalPosition(local);
            return &p->GetTransform();
        };
        table->SwordPos = point("SwordPos", {0, 1, 1});
        table->SwordInsPos = point("SwordInsPos", {-1, 1, 1});
        table->ComePos = point("ComePos", {-3, 0, depth / 2});
        table->lantuu = point("Hammer", {0, 0.25f, 0});
        table->fire = point("Fire", {0, 1, 0})->GetSceneObject().AddComponent<engine::ParticleSystem>();
        engine::SceneObject* hot = &point("Hot", {0, 1, 0})->GetSceneObject();
        hot->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create());
        table->ulaanRendered = hot->GetComponent<engine::MeshRenderer>();
        table->Sword = engine::Templates::Load(kSwordPath);
        return {table, zone};
    }

    // n pieces carried on the runner's back.
    void CarryIron(int n) {
        for (int i = 0; i < n; ++i) {
            engine::SceneObject* piece = MakeIron({15, 0, 5.0f * i});
            piece->SetLayer(kIronLayer);
            inventory->AddInventory(piece);
        }
    }

    static void NoGravity(Enemy* enemy) { enemy->GetComponent<engine::RigidBody>()->SetUseGravity(false); }
    // Frames of 1/60 s that a routine adding the frame time needs to pass `duration`.
    static int StepsFor(float duration) {
        int steps = 0;
        for (float elapsed = 0; elapsed < duration; ++steps) elapsed += 1.0f / 60.0f;
        return steps;
    }
};
