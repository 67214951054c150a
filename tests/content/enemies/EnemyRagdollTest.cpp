#include "content/enemies/Enemies.h"
#include "content/level/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameFixture.h"
#include "game/forging/Enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class EnemyRagdollTest : public GameFixture {
protected:
    // An enemy on a floor, near a runner; its model's root.
    engine::Transform* Enemy0() {
        engine::SceneManager::Register("Ragdoll", [](engine::Scene&) {
            content::layers::SetUpLayers();
            auto* floor = engine::SceneObject::Create("Floor");
            auto* c = floor->AddComponent<engine::BoxCollider>();
            c->SetSize(engine::Vector3(40, 1, 40));
            c->SetCenter(engine::Vector3(0, -0.5f, 0));
            auto* runner = engine::SceneObject::Create("Runner");
            content::Enemies::Make(0, 0, false, &runner->GetTransform());
        });
        if (!engine::SceneManager::LoadSceneNow("Ragdoll")) return nullptr;
        Frame(5);
        enemy = engine::SceneManager::FindFirstOfType<Enemy>();
        return enemy ? enemy->GetTransform().GetChild(0) : nullptr;
    }
    Enemy* enemy = nullptr;
};

// A killed enemy falls as one body: its parts stay joined while the push flings it.
TEST_F(EnemyRagdollTest, AKilledEnemyFallsInOnePiece) {
    engine::Transform* model = Enemy0();
    ASSERT_NE(model, nullptr);
    engine::Transform* hips = model->Find("Hips");
    engine::Vector3 start = hips->Position();
    enemy->Die(engine::Vector3(1, 0.5f, 0));
    for (int i = 0; i < 90; ++i) {
        Frame();
        for (const char* part :
             {"Hips/Spine", "Hips/Spine/Head", "Hips/Spine/ArmR", "Hips/LegL", "Hips/LegR/ShinR"}) {
            engine::Transform* t = model->Find(part);
            ASSERT_NE(t, nullptr) << part;
            // Each part stays at its joint, close to its parent part.
            EXPECT_LT(t->LocalPosition().Magnitude(), 0.8f) << part << " torn off at frame " << i;
        }
    }
    EXPECT_GT(engine::Vector3::Distance(hips->Position(), start), 0.5f); // flung
}

// Once it lies on the floor it sleeps, limbs and all, instead of wobbling at its joint limits.
TEST_F(EnemyRagdollTest, AKilledEnemySleepsSoonAfterItLands) {
    engine::Transform* model = Enemy0();
    ASSERT_NE(model, nullptr);
    const std::vector<engine::RigidBody*> parts =
        model->GetSceneObject().GetComponentsInChildren<engine::RigidBody>(true);
    ASSERT_GE(parts.size(), 10u);
    enemy->Die(engine::Vector3(1, 0.5f, 0));
    int asleepAt = -1;
    for (int i = 0; i < 150 && asleepAt < 0; ++i) {
        Frame();
        if (std::all_of(parts.begin(), parts.end(), [](engine::RigidBody* b) { return b->IsSleeping(); }))
            asleepAt = i;
    }
    ASSERT_GE(asleepAt, 0) << "still awake 2.5 s after the kill";
    EXPECT_LT(model->Find("Hips")->Position().y, 0.5f); // on the floor, not frozen in the air
}

} // namespace
