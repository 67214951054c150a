#include "content/enemies/Enemies.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/characters/Humanoid.h"
#include "content/characters/RagdollGate.h"
#include "content/characters/Rigging.h"
#include "content/enemies/KillReward.h"
#include "content/enemies/Waker.h"
#include "content/finish/FinishReward.h"
#include "content/level/Layers.h"
#include "content/level/Layout.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/forging/Enemy.h"
#include "game/player/AnimationController.h"

namespace content {

namespace {
using engine::Vector3;
}

engine::SceneObject* Enemies::Make(float x, float z, bool boss, engine::Transform* runner) {
    auto* root = engine::SceneObject::Create(boss ? "Boss" : "Enemy");
    root->GetTransform().SetPosition(Vector3(x, 0, z));
    root->GetTransform().SetEulerAngles(Vector3(0, 180, 0));
    const float s = boss ? 1.45f : 1;
    Humanoid h = Humanoid::Build(root->GetTransform(), boss ? Humanoid::Look{palette::Boss, palette::BossDark, palette::Skin, s}
                                                           : Humanoid::Look{palette::Enemy, palette::EnemyDark, palette::Skin, s});
    AnimationController* ac = rig::Animate(h);
    h.model->GetComponent<RagdollGate>()->runner = engine::Ref<engine::Transform>(runner);
    auto* chest = art::Empty(&h.spine->GetTransform(), "Chest", Vector3(0, 0.38f, 0.2f));
    art::SetLayerDeep(*root, layers::Enemy);

    rig::UprightBody(*root, 2);
    rig::Capsule(*root, 0.45f * s, 1.8f * s);
    // Stays on when the root's capsule is switched off, so the body rests on the floor.
    auto* feet = art::Empty(&root->GetTransform(), "Feet");
    auto* fc = feet->AddComponent<engine::SphereCollider>();
    fc->SetRadius(0.2f);
    fc->SetCenter(Vector3(0, 0.2f, 0));
    feet->SetLayer(layers::Enemy);

    if (boss) {
        root->AddComponent<FinishReward>();
        // Local +z points back down the road (the boss faces the runner).
        auto* zone = art::Empty(&root->GetTransform(), "Throw", Vector3(0, 0, 15));
        zone->SetLayer(layers::Zone);
        art::BoxCol(*zone, Vector3(14, 2, 10), Vector3(0, 1, 0), true);
    }
    // Our rules read the touch and the landing before the enemy acts on them.
    if (!boss) root->AddComponent<KillReward>();
    auto* enemy = root->AddComponent<Enemy>();
    enemy->animationController = engine::Ref<AnimationController>(ac);
    enemy->Chest = engine::Ref<engine::Transform>(&chest->GetTransform());
    enemy->particle = engine::Ref<engine::ParticleSystem>(rig::Puff(&root->GetTransform(), "Puff", palette::Gold, 40));
    return root;
}

void Enemies::Build(engine::Transform& runner) {
    using layout::Row1Z;
    const float at[][2] = {
        // Row 1: single file in the funnel's gap.
        {0, Row1Z - 0.5f}, {0, Row1Z + 2.5f},
        // Two rows of two, with room to pass beside them.
        {-3, 232}, {3, 232}, {-1.5f, 257}, {4.5f, 257},
        // The crowd after the spin zone, leaving the edges free.
        {-3, 308}, {0, 312}, {3, 316}, {-1.5f, 324}, {2, 330}, {-3, 338}, {1, 344}, {-0.5f, 352}};
    auto* waker = engine::SceneObject::Create("Waker")->AddComponent<Waker>();
    waker->runner = engine::Ref<engine::Transform>(&runner);
    auto sleep = [&](engine::SceneObject* e) {
        e->SetActive(false);
        waker->sleepers.emplace_back(e);
    };
    for (const auto& p : at) sleep(Make(p[0], p[1], false, &runner));
    sleep(Make(0, layout::BossZ, true, &runner));
}

} // namespace content
