/*
 * Checks the bots a BotSpawner makes and how their random movement drives them. SetUp registers a
 * bot template under the spawner's path and a scene with controller, player and spawner; Load
 * chooses the number of bots and builds that scene. The movers act on GameController::State, so
 * the driving tests set it to Playing after loading.
 */
#include "game/player/Bot.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/BotRandomMoveController.h"
#include "game/player/BotSpawner.h"
#include "game/player/Player.h"

#include <cmath>

namespace {

class BotTest : public GameFixture {
protected:
    // Read by the scene builder while the scene loads, so it has to be set before LoadSceneNow, as
    // Load does.
    int bots = 0;
    engine::SceneObject* player = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        engine::Templates::Register(BotSpawner::kBotPath, [] {
            engine::SceneObject* root = engine::SceneObject::Create("Bot");
            root->AddComponent<engine::RigidBody>();
            root->AddComponent<engine::BoxCollider>();
            root->AddComponent<Bot>();
            root->AddComponent<BotRandomMoveController>();
            return root;
        });
        engine::SceneManager::Register("Bots", [this](engine::Scene&) {
            engine::SceneObject::Create("GameController")->AddComponent<GameController>();
            player = engine::SceneObject::Create("Player");
            player->GetTransform().SetPosition({0, 0, -5});
            player->AddComponent<Player>();
            auto* spawner = engine::SceneObject::Create("BotSpawner")->AddComponent<BotSpawner>();
            // Away from the origin, so a bot found at world zero cannot have simply taken its
            // parent's place.
            spawner->GetTransform().SetPosition({0, 1, 0});
            spawner->n = bots;
        });
    }
    void Load(int n, bool run = true) {
        bots = n;
        engine::SceneManager::LoadSceneNow("Bots");
        if (run) Frame();
    }
    // The index is that of the roster, so bots start at 1; entry 0 is the player, which SetUp
    // gives no mover.
    BotRandomMoveController& Mover(int i) {
        return *A::Characters()[static_cast<std::size_t>(i)]->GetComponent<BotRandomMoveController>();
    }
};

TEST_F(BotTest, TheRosterIsThePlayerThenTheBots) {
    for (int n : {0, 3}) {
        SCOPED_TRACE(n);
        Load(n, false); // before physics pushes the overlapping bots apart
        auto& roster = A::Characters();
        ASSERT_EQ(roster.size(), static_cast<std::size_t>(1 + n));
        EXPECT_EQ(&roster[0]->GetSceneObject(), player);
        for (int i = 1; i <= n; ++i) {
            // The cast gives null for a character that is no Bot, and the assert stops the test
            // before it is used.
            auto* bot = dynamic_cast<Bot*>(roster[i].Get());
            ASSERT_NE(bot, nullptr);
            EXPECT_EQ(bot->GetTransform().Parent(), &A::BS().GetTransform());
            EXPECT_TRUE(bot->GetTransform().Position() == engine::Vector3::Zero());
        }
    }
}

TEST_F(BotTest, BotsStandStillOutsidePlay) {
    Load(1);
    auto* body = Mover(1).rb();
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(body->Constraints(),
              engine::RigidBodyConstraints::FreezePositionY | engine::RigidBodyConstraints::FreezeRotation);
    for (int i = 0; i < 5; ++i) {
        // Pushed anew on each pass, which shows that the body is stopped every frame and not just
        // once at the start.
        body->SetVelocity({3, 0, 3});
        Frame();
        EXPECT_TRUE(body->Velocity() == engine::Vector3::Zero());
    }
    EXPECT_FLOAT_EQ(Mover(1).t, 0) << "no heading chosen";
}

TEST_F(BotTest, WhilePlayingABotDrivesAlongItsHeading) {
    Load(1);
    GameController::State = GameState::Playing;
    // The frame in Load ran outside play and left t at 0, so this one picks the first heading and
    // its time.
    Frame();
    BotRandomMoveController& m = Mover(1);
    EXPECT_GE(m.t, 1.5f);
    EXPECT_LE(m.t, 3);
    EXPECT_GE(m.angle, 0);
    EXPECT_LE(m.angle, 360);
    Frame(30);
    const engine::Vector3 v = m.rb()->Velocity();
    EXPECT_NEAR(v.Magnitude(), 10, 1e-3f);
    // The speed is 10, so dividing by it leaves the unit direction, which must be where the bot
    // faces.
    EXPECT_TRUE(v / 10 == m.GetTransform().Forward());
    EXPECT_NEAR(m.GetTransform().Position().y, 0, 1e-4f) << "the height of its creation";
}

TEST_F(BotTest, From350To10TheBotTurnsTheLongWay) {
    Load(1);
    GameController::State = GameState::Playing;
    BotRandomMoveController& m = Mover(1);
    m.t = 100; // no new heading meanwhile
    // Angles are eased as plain numbers: from 350 to 10 the value falls by 340 instead of rising
    // by 20 through 360.
    m.curAngle = 350;
    m.angle = 10;
    float last = m.curAngle;
    for (int i = 0; i < 120; ++i) {
        Frame();
        // Falling on every frame yet staying above 10 means a gradual approach with no jump and no
        // overshoot.
        ASSERT_LT(m.curAngle, last);
        ASSERT_GT(m.curAngle, 10);
        last = m.curAngle;
    }
    EXPECT_NEAR(m.curAngle, 10, 1);
    // The body is turned by the eased curAngle, not by the target angle.
    EXPECT_TRUE(m.GetTransform().Rotation() == engine::Quaternion::Euler(0, m.curAngle, 0));
}

} // namespace
