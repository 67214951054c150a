/*
 * Builds an enemy as one object tree: a humanoid body with its animation, a physics root, then the
 * rule scripts and the Enemy script wired to the parts. Both Make overloads end in the same build,
 * where a Kind decides size, mass, armour and the boss's extras. Order matters: the layer is set
 * on what exists so far, and the reward and armour go on before Enemy.
 */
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
#include "content/levels/Armour.h"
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
    return Make(x, z, boss ? Boss() : Kind{}, runner);
}

engine::SceneObject* Enemies::Make(float x, float z, const Kind& kind, engine::Transform* runner) {
    const bool boss = kind.boss;
    auto* root = engine::SceneObject::Create(boss ? "Boss" : "Enemy");
    root->GetTransform().SetPosition(Vector3(x, 0, z));
    root->GetTransform().SetEulerAngles(Vector3(0, 180, 0));
    const float s = kind.size;
    Humanoid h = Humanoid::Build(root->GetTransform(),
                                 boss ? Humanoid::Look{palette::Boss, palette::BossDark, palette::Skin, s}
                                      : Humanoid::Look{palette::Enemy, palette::EnemyDark, palette::Skin, s});
    AnimationController* ac = rig::Animate(h);
    // The gate is used without a null test, so the model must already carry one here.
    h.model->GetComponent<RagdollGate>()->runner = engine::Ref<engine::Transform>(runner);
    auto* chest = art::Empty(&h.spine->GetTransform(), "Chest", Vector3(0, 0.38f, 0.2f));
    // Reaches only the objects made so far; the feet and the throw zone come later and set their
    // own layers.
    art::SetLayerDeep(*root, layers::Enemy);

    rig::UprightBody(*root, kind.mass);
    // Both dimensions grow with the size: at 1.45 the radius is 0.6525 and the height 2.61.
    rig::Capsule(*root, 0.45f * s, 1.8f * s);
    // Stays on when the root's capsule is switched off, so the body rests on the floor.
    auto* feet = art::Empty(&root->GetTransform(), "Feet");
    auto* fc = feet->AddComponent<engine::SphereCollider>();
    fc->SetRadius(0.2f);
    // The centre is as high as the radius, so the sphere's lowest point lies at the root's own
    // height.
    fc->SetCenter(Vector3(0, 0.2f, 0));
    feet->SetLayer(layers::Enemy);

    if (boss) {
        root->AddComponent<FinishReward>();
        // Local +z points back down the road (the boss faces the runner).
        auto* zone = art::Empty(&root->GetTransform(), "Throw", Vector3(0, 0, 15));
        zone->SetLayer(layers::Zone);
        // Centred 15 along local z and 10 long, the box spans 10 to 20 in front of the boss: for a
        // boss at z = 100, world z 80 to 90.
        art::BoxCol(*zone, Vector3(14, 2, 10), Vector3(0, 1, 0), true);
    }
    // Our rules read the touch and the landing before the enemy acts on them.
    if (!boss) root->AddComponent<KillReward>();
    if (kind.armoured) Armour::Dress(*root, h);
    auto* enemy = root->AddComponent<Enemy>();
    enemy->animationController = engine::Ref<AnimationController>(ac);
    enemy->Chest = engine::Ref<engine::Transform>(&chest->GetTransform());
    enemy->particle =
        engine::Ref<engine::ParticleSystem>(rig::Puff(&root->GetTransform(), "Puff", palette::Gold, 40));
    return root;
}

} // namespace content
