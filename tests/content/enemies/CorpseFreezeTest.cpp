/*
 * Checks when dead enemies are taken out of physics, on a small stage with a runner, a tilted
 * camera and one enemy on either side of the runner. The scene builder fills a global record, and
 * the tests drive and inspect the stage through it. The first test kills both enemies and then
 * moves runner and camera past the one that was still in view. The second puts single points to
 * the visibility rule directly, without any corpse.
 */
#include "content/enemies/CorpseFreeze.h"
#include "content/enemies/Enemies.h"
#include "content/level/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/GameFixture.h"
#include "game/forging/Enemy.h"
#include "game/player/AnimationController.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Pointers into the loaded scene, which owns the objects. They are valid only while that scene is
// loaded.
struct Stage {
    engine::Transform* runner = nullptr;
    engine::Transform* rig = nullptr;
    Enemy* ahead = nullptr;  // 6 in front of the runner
    Enemy* behind = nullptr; // 15 behind it, behind the camera
    content::CorpseFreeze* freeze = nullptr;
};
// Global because the scene is registered with a plain function, which has no other way to hand its
// objects to the test. Each test clears it before loading.
Stage g_stage;

// The runner at z = 20 with the game's camera rig (9 up, 10.5 back, 33 degrees down).
void BuildStage(engine::Scene&) {
    content::layers::SetUpLayers();
    auto* floor = engine::SceneObject::Create("Floor");
    auto* c = floor->AddComponent<engine::BoxCollider>();
    c->SetSize(Vector3(40, 1, 200));
    c->SetCenter(Vector3(0, -0.5f, 50));
    auto* runner = engine::SceneObject::Create("Runner");
    runner->GetTransform().SetPosition(Vector3(0, 0, 20));
    auto* rig = engine::SceneObject::Create("Rig");
    rig->GetTransform().SetPosition(Vector3(0, 9, 9.5f));
    rig->GetTransform().SetRotation(engine::Quaternion::Euler(Vector3(33, 0, 0)));
    auto* cam = engine::SceneObject::Create("Main Camera", &rig->GetTransform());
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->fieldOfView = 62;
    g_stage.runner = &runner->GetTransform();
    g_stage.rig = &rig->GetTransform();
    g_stage.freeze = engine::SceneObject::Create("CorpseFreeze")->AddComponent<content::CorpseFreeze>();
    g_stage.freeze->runner = engine::Ref<engine::Transform>(g_stage.runner);
    // The order fixes the list indices: z = 26 becomes enemies[0] and ahead, z = 5 becomes
    // enemies[1] and behind.
    for (float z : {26.0f, 5.0f}) {
        engine::SceneObject* e = content::Enemies::Make(0, z, false, g_stage.runner);
        Enemy* enemy = e->GetComponent<Enemy>();
        (z > 20 ? g_stage.ahead : g_stage.behind) = enemy;
        g_stage.freeze->enemies.emplace_back(enemy);
    }
}

// True when each ragdoll part has its collider disabled and its body kinematic; a single part
// still in physics makes it false. A standing enemy gives true as well, so this tells frozen from
// falling only after Die().
bool Frozen(const Enemy& e) {
    for (const auto& part : e.animationController->ragdollCollisers)
        if (part->IsEnabled() || !part->GetSceneObject().GetComponent<engine::RigidBody>()->IsKinematic())
            return false;
    return true;
}

using CorpseFreezeTest = GameFixture;

// Both enemies die in the same frame with the same push, so only their position relative to runner
// and camera can make the difference.
TEST_F(CorpseFreezeTest, OnlyCorpsesTheCameraHasLeftBehindAreFrozen) {
    g_stage = {};
    engine::SceneManager::Register("Corpses", BuildStage);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Corpses"));
    Frame(3);
    ASSERT_TRUE(g_stage.ahead && g_stage.behind);
    // Standing enemies (their parts animated, out of physics as well) are left alone.
    EXPECT_TRUE(g_stage.freeze->enemies[1]);
    g_stage.ahead->Die(Vector3(0, 0.5f, 1));
    g_stage.behind->Die(Vector3(0, 0.5f, 1));
    Frame();
    EXPECT_TRUE(Frozen(*g_stage.behind));
    // The entry is cleared once its corpse is frozen. Before the death the same entry was still
    // set, although that enemy stood out of sight.
    EXPECT_FALSE(g_stage.freeze->enemies[1]);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(Frozen(*g_stage.ahead)); // in view: it falls under physics

    // The runner and its camera move on: the first corpse is now behind them both.
    g_stage.runner->SetPosition(Vector3(0, 0, 60));
    // The rig keeps its distance of 10.5 behind the runner (60 - 49.5), so the view is the same as
    // before, only 40 further on.
    g_stage.rig->SetPosition(Vector3(0, 9, 49.5f));
    Frame();
    EXPECT_TRUE(Frozen(*g_stage.ahead));
    // A frozen corpse keeps the pose it had.
    const Vector3 hips = g_stage.ahead->animationController->spineCollider->GetTransform().Position();
    for (int i = 0; i < 30; ++i) Frame();
    // Compared exactly, without a tolerance: neither physics nor animation may move a frozen
    // corpse at all.
    EXPECT_EQ(g_stage.ahead->animationController->spineCollider->GetTransform().Position(), hips);
}

// Each row changes one condition, so a failing row names the condition that broke.
TEST_F(CorpseFreezeTest, OutOfSightNeedsBehindLowAndOutsideTheView) {
    g_stage = {};
    engine::SceneManager::Register("Corpses", BuildStage);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Corpses"));
    Frame();
    const engine::Camera& cam = *engine::Camera::Main();
    // The camera is at y = 9, z = 9.5 and looks 33 degrees down with a view of 62, so its bottom
    // edge points 33 + 31 = 64 degrees down and meets the ground about 4.4 further on, near z =
    // 13.9. That leaves z = 12 outside and z = 19 inside. The last row works out to about z = 14.4
    // on the ground, just within the edge.
    const struct {
        Vector3 p;
        bool out;
        const char* what;
    } cases[] = {
        {{0, 0, 30}, false, "ahead on the track"},
        {{0, 0, 19}, false, "just behind the runner, in view"},
        {{0, 0, 5}, true, "behind the camera"},
        {{0, 0, 12}, true, "under the camera, below the view's bottom edge"},
        {{40, 0, 17}, true, "far to the side behind the runner"},
        {{0, 5, 5}, false, "behind the camera but high: it may still fall into view"},
        {cam.ViewportToWorldPoint(Vector3(0.5f, 0.05f, 9)), false, "at the view's bottom edge"},
    };
    for (const auto& c : cases) EXPECT_EQ(content::CorpseFreeze::OutOfSight(cam, 20, c.p), c.out) << c.what;
}

} // namespace
