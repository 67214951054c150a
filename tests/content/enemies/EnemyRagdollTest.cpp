/*
 * Kills one enemy on a bare floor and follows its body parts for 90 frames, checking that they
 * stay together while the body as a whole is thrown.
 */
#include "content/enemies/Enemies.h"
#include "content/level/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameFixture.h"
#include "game/forging/Enemy.h"

#include <gtest/gtest.h>

namespace {

using EnemyRagdollTest = GameFixture;

// A killed enemy falls as one body: its parts stay joined while the push flings it.
TEST_F(EnemyRagdollTest, AKilledEnemyFallsInOnePiece) {
    engine::SceneManager::Register("Ragdoll", [](engine::Scene&) {
        content::layers::SetUpLayers();
        auto* floor = engine::SceneObject::Create("Floor");
        auto* c = floor->AddComponent<engine::BoxCollider>();
        c->SetSize(engine::Vector3(40, 1, 40));
        // The box is 1 high and centred at -0.5, which puts its top face at y = 0, where the enemy
        // stands.
        c->SetCenter(engine::Vector3(0, -0.5f, 0));
        auto* runner = engine::SceneObject::Create("Runner");
        content::Enemies::Make(0, 0, false, &runner->GetTransform());
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Ragdoll"));
    Frame(5);
    auto* enemy = engine::SceneManager::FindFirstOfType<Enemy>();
    ASSERT_NE(enemy, nullptr);
    // The model is expected as the enemy's first child; the part paths below are relative to it.
    engine::Transform* model = enemy->GetTransform().GetChild(0);
    engine::Transform* hips = model->Find("Hips");
    // Copied before Die(), as the reference for how far the push carries the hips.
    engine::Vector3 start = hips->Position();
    enemy->Die(engine::Vector3(1, 0.5f, 0));
    for (int i = 0; i < 90; ++i) {
        Frame();
        for (const char* part :
             {"Hips/Spine", "Hips/Spine/Head", "Hips/Spine/ArmR", "Hips/LegL", "Hips/LegR/ShinR"}) {
            // The local position is measured from the parent part, so it stays small however far
            // the whole body flies and grows only when a joint gives way.
            engine::Transform* t = model->Find(part);
            ASSERT_NE(t, nullptr) << part;
            // Each part stays at its joint, close to its parent part.
            EXPECT_LT(t->LocalPosition().Magnitude(), 0.8f) << part << " torn off at frame " << i;
        }
    }
    EXPECT_GT(engine::Vector3::Distance(hips->Position(), start), 0.5f); // flung
}

} // namespace
