/*
 * Plays the demo scene through simulated input and frames, and watches the player object that
 * carries three control schemes. The scheme object holds the start position, the fall depth and
 * the label, and the tests measure the player against these. One test cycles through the schemes
 * by key and by tap, one lets the runner go over the edge, and one steers it by dragging. Input is
 * fed before the frame that is meant to react to it, so the order of feeding and Frame() matters.
 */
#include "content/demo/DemoScene.h"
#include "content/demo/DemoScheme.h"
#include "content/level/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/controllers/PlayerBlocksBusterController.h"
#include "game/controllers/PlayerCollectCubesController.h"
#include "game/controllers/PlayerHoleIoController.h"

#include <gtest/gtest.h>

namespace {

using DemoSceneTest = GameFixture;

// Goes once round the cycle of runner, pad, stick and runner again, checking at the stops which
// controllers are enabled. The first switch uses the Tab key and the other two use the button, so
// both ways in are covered.
TEST_F(DemoSceneTest, SchemesTakeTurnsOnTheGeneratedGround) {
    content::RegisterScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::demo::DemoScene));
    EXPECT_NE(engine::SceneManager::Find("Road"), nullptr);
    EXPECT_NE(engine::SceneManager::Find("Ground"), nullptr);
    engine::SceneObject* player = engine::SceneManager::Find("Player");
    ASSERT_NE(player, nullptr);
    auto* runner = player->GetComponent<PlayerBlocksBusterController>();
    auto* pad = player->GetComponent<PlayerCollectCubesController>();
    auto* stick = player->GetComponent<PlayerHoleIoController>();
    auto* scheme = engine::SceneManager::FindFirstOfType<content::demo::DemoScheme>();
    ASSERT_TRUE(runner && pad && stick && scheme);

    Frame(60);
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_FALSE(pad->IsEnabled() || stick->IsEnabled());
    // The start is read from the scheme because the ground is generated; the later checks are
    // relative to it.
    const float startZ = scheme->start.z;
    EXPECT_GT(player->GetTransform().Position().z, startZ + 3); // the runner runs on
    EXPECT_GT(player->GetTransform().Position().y, -0.5f);      // standing on the ground

    // The key is held for exactly one frame and then released, so the scheme moves on by one step.
    engine::Input::FeedKeyDown(engine::KeyCode::Tab);
    Frame();
    engine::Input::FeedKeyUp(engine::KeyCode::Tab);
    EXPECT_TRUE(pad->IsEnabled());
    EXPECT_FALSE(runner->IsEnabled());
    // The runner had gone more than 3 units ahead, so being within 0.1 of the start shows that
    // switching also resets the position.
    EXPECT_NEAR(player->GetTransform().Position().z, startZ, 0.1f); // back at the start
    EXPECT_NE(scheme->label->text.find("2/3"), std::string::npos);

    // A tap on the top button moves on to the joystick, and from there back to the runner.
    auto c = scheme->GetSceneObject().GetComponent<engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 are taken as opposite ones, so their average is the middle of the button,
    // wherever the layout puts it.
    const engine::Vector2 at((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    // The first tap (i = 0) enables the stick; the second (i = 1) wraps round to the runner and
    // must disable the stick again.
    for (int i = 0; i < 2; ++i) {
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        engine::Input::FeedPointerUp(at);
        Frame();
        EXPECT_EQ(stick->IsEnabled(), i == 0);
    }
    EXPECT_TRUE(runner->IsEnabled());
}

// The runner never stops: off the island's edge it falls, and is put back at the start before
// the view shows nothing but sky. Frame 300 of a seeded run stands on the ground.
TEST_F(DemoSceneTest, TheRunnerIsPutBackAtTheStartWhenItRunsOffTheGround) {
    engine::Random::Seed(3);
    content::RegisterScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::demo::DemoScene));
    engine::SceneObject* player = engine::SceneManager::Find("Player");
    auto* scheme = engine::SceneManager::FindFirstOfType<content::demo::DemoScheme>();
    ASSERT_TRUE(player && scheme);
    int putBack = 0;
    float lastZ = scheme->start.z;
    for (int i = 0; i < 300; ++i) {
        Frame();
        const engine::Vector3 p = player->GetTransform().Position();
        // Checked on each frame: the player may sink by fallDepth below the start, with 0.5 to
        // spare for the distance fallen within the frame that crosses the limit.
        ASSERT_GT(p.y, scheme->start.y - scheme->fallDepth - 0.5f) << "frame " << i;
        // The runner only moves forward by itself, so a drop in z of more than 1 between two
        // frames is counted as a return to the start.
        if (p.z < lastZ - 1) ++putBack;
        lastZ = p.z;
    }
    EXPECT_GE(putBack, 1);
    EXPECT_TRUE(player->GetComponent<PlayerBlocksBusterController>()->IsEnabled());
    const engine::Vector3 p = player->GetTransform().Position();
    EXPECT_NEAR(p.y, 0.9f, 0.1f) << "standing on the island"; // a capsule 1.8 high
    EXPECT_NEAR(p.x, scheme->start.x, 1e-3f);
}

// The island lies under the runner's steering band (about x = 0), so a drag steers it there.
TEST_F(DemoSceneTest, TheRunnerSteersOnTheIsland) {
    content::RegisterScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::demo::DemoScene));
    engine::SceneObject* player = engine::SceneManager::Find("Player");
    auto* scheme = engine::SceneManager::FindFirstOfType<content::demo::DemoScheme>();
    ASSERT_TRUE(player && scheme);
    // A few frames pass before the press, so the drag begins on a runner that is already under
    // way.
    Frame(5);
    engine::Vector2 at(360, 600);
    engine::Input::FeedPointerMove(at);
    engine::Input::FeedPointerDown(at);
    Frame();
    // Ten steps of 10 pixels take the pointer from x = 360 to 460, one step a frame, as a real
    // drag would arrive.
    for (int i = 0; i < 10; ++i) {
        at.x += 10;
        engine::Input::FeedPointerMove(at);
        Frame();
    }
    engine::Input::FeedPointerUp(at);
    Frame(30);
    const engine::Vector3 p = player->GetTransform().Position();
    EXPECT_GT(p.x - scheme->start.x, 1) << "steered to the right";
    // The upper bound matters as much as the lower one: steering must stay inside the band under
    // which the island lies.
    EXPECT_LT(p.x, PlayerBlocksBusterController::Band);
    EXPECT_NEAR(p.y, 0.9f, 0.1f) << "still on the ground";
}

} // namespace
