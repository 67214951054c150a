/*
 * Checks how an enemy dies, by a sword's touch or by being thrown, and what follows: the kill
 * count, the ragdoll's push, the cut segment, the removal and the end of the level. The track
 * callback builds the enemy, so each LoadAndPlay replaces the one the fixture refers to. A test
 * places a sword just short of the enemy, lets frames settle, then moves it in so that the touch
 * is new. Forces are checked through the velocity they leave after one physics step, that is force
 * times step for a unit mass.
 */
#include "ForgingFixture.h"

namespace {

using engine::Vector3;

class EnemyTest : public ForgingFixture {
protected:
    engine::Ref<Enemy> enemy;

    void SetUp() override {
        ForgingFixture::SetUp();
        track = [this] { enemy = MakeEnemy({0, 0, 20}, true); };
    }
    // A free sword of n segments pointing at the enemy, its tip short of the enemy's front.
    Sword* Aim(int segments) {
        Sword* sword = MakeSword(segments);
        // The enemy's front is at z = 19.5 and the tip stops at 19.4. With 3 segments of 0.5 the
        // root is at 17.9.
        sword->GetTransform().SetPosition({0, 1, 19.4f - segments * kSegment});
        return sword;
    }
    // Moves the sword 0.3 into the enemy and runs a physics step.
    void Stab(Sword* sword) {
        // Takes the tip from 19.4 to 19.7, which is 0.2 inside the enemy's box.
        sword->GetTransform().Translate(Vector3(0, 0, 0.3f), engine::Transform::Space::World);
        Frame(2);
    }
    static Vector3 ThrowVelocity(int segments) {
        // The force without its random part: 1 segment gives 1000 and 11 give 2000, each times (0,
        // 0.5, 1).
        return Vector3(0, 0.5f, 1) * (1000 + 100.0f * static_cast<float>(segments - 1));
    }
};

TEST_F(EnemyTest, TheSwordsTouchKillsOnceAndCountsTheKill) {
    LoadAndPlay();
    Sword* sword = Aim(3);
    Frame(2);
    ASSERT_TRUE(enemy->IsAlive);
    Stab(sword);
    EXPECT_FALSE(enemy->IsAlive);
    EXPECT_EQ(sword->GetCount(), 1);
    auto* root = enemy->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(root->IsEnabled());

    // A new touch during the fall (the collider back while still inside the blade) is ignored.
    root->SetEnabled(true);
    Frame(2);
    EXPECT_EQ(sword->GetCount(), 1);
    EXPECT_EQ(sword->Blades.size(), 3u);

    // With the 2 frames of the stab and the 2 after it this makes 294, just short of the 300
    // frames in 5 s; the next 10 pass them.
    Frame(60 * 5 - 10);
    EXPECT_TRUE(enemy);
    Frame(10);
    EXPECT_FALSE(enemy);
}

TEST_F(EnemyTest, TheRagdollIsPushedAlongXAndUpWhateverSideTheHitCameFrom) {
    // Keeps the blade from pushing the spine, so its velocity comes from the hit's force alone.
    // The setting outlives the scene and is taken back at the end.
    engine::Physics::IgnoreLayerCollision(AnimationController::kRagdollLayer, kSwordLayer);
    const struct {
        Vector3 from, move;
    } sides[] = {{{0, 1, 17.9f}, {0, 0, 0.3f}}, {{2.1f, 1, 20}, {-0.3f, 0, 0}}};
    for (const auto& side : sides) {
        LoadAndPlay();
        Sword* sword = MakeSword(3);
        // Turns the blade from +z to -x. From x = 2.1 its 1.5 length ends at 0.6, again 0.1 short
        // of the enemy's side at 0.5.
        if (side.move.x != 0) sword->GetTransform().SetRotation(engine::Quaternion::Euler({0, -90, 0}));
        sword->GetTransform().SetPosition(side.from);
        Frame(2);
        ASSERT_TRUE(enemy->IsAlive);
        sword->GetTransform().Translate(side.move, engine::Transform::Space::World);
        Frame(2);
        ASSERT_FALSE(enemy->IsAlive);
        Frame(2);
        const engine::RigidBody* spine =
            enemy->animationController->spineCollider->GetComponent<engine::RigidBody>();
        EXPECT_FALSE(spine->IsKinematic());
        const float dt = engine::Time::FixedDeltaTime();
        const Vector3 v = spine->Velocity(); // 2000 x (1, 0.5, 0) for one step, then falling
        EXPECT_NEAR(v.x, 2000 * dt, 0.5f) << side.move.x;
        EXPECT_NEAR(v.z, 0, 0.5f) << side.move.x;
        // The upward part starts at 1000 x dt; the lower bound leaves room for the fall since
        // then.
        EXPECT_GT(v.y, 800 * dt) << side.move.x;
    }
    engine::Physics::IgnoreLayerCollision(AnimationController::kRagdollLayer, kSwordLayer, false);
}

TEST_F(EnemyTest, TheSecondKillCutsTheOuterSegmentAlongTheHit) {
    LoadAndPlay();
    Sword* sword = Aim(3);
    // Starting the counter at 1 makes this single hit the second kill.
    sword->sliceCount = 1;
    // Taken before the stab, because the cut removes the segment from Blades.
    engine::Ref<engine::SceneObject> outer = sword->Blades.back();
    Frame(2);
    Stab(sword);
    ASSERT_EQ(sword->GetCount(), 2);
    ASSERT_EQ(sword->Blades.size(), 2u);
    // From 1.8 above the sword root to the enemy, not normalised; the segment got 300 x that.
    const Vector3 s = sword->GetTransform().Position();
    // The sword root is now at (0, 1, 18.2), so d.z is about 20 - 18.2 = 1.8 and the push along z
    // about 540 x dt.
    const Vector3 d = enemy->GetTransform().Position() - (s + Vector3(0, 1.8f, 0));
    Frame(2);
    const Vector3 v = outer->GetComponent<engine::RigidBody>()->Velocity();
    EXPECT_NEAR(v.z, 300 * d.z * engine::Time::FixedDeltaTime(), 0.05f);
    EXPECT_NEAR(v.x, 300 * d.x * engine::Time::FixedDeltaTime(), 0.05f);
}

TEST_F(EnemyTest, AThrowTargetIsImmuneOnceThePlayerLeftItsZone) {
    for (bool left : {false, true}) {
        LoadAndPlay();
        enemy->ThrowEnemy = left;
        Sword* sword = Aim(2);
        Frame(2);
        Stab(sword);
        EXPECT_EQ(enemy->IsAlive, left) << "left the zone: " << left;
        EXPECT_EQ(sword->GetCount(), left ? 0 : 1);
    }
}

TEST_F(EnemyTest, TheThrowForceGrowsWithTheSwordsSegments) {
    for (int segments : {1, 11}) {
        LoadAndPlay();
        // Without gravity the velocity holds the throw and nothing else.
        NoGravity(enemy.Get());
        engine::Random::Seed(5);
        const float spread = static_cast<float>(engine::Random::Range(0, Enemy::kThrowSpread));
        // Seeding again with the same number makes the throw draw the same spread as the line
        // above. This holds as long as Throw takes that draw first and over the same range.
        engine::Random::Seed(5);
        enemy->Throw(Sword::kThrowDirection, segments - 1);
        EXPECT_FALSE(enemy->IsAlive);
        EXPECT_TRUE(enemy->particle->IsPlaying());
        Frame(2);
        const Vector3 expected =
            (ThrowVelocity(segments) + Vector3(0, 0.5f, 1) * spread) * engine::Time::FixedDeltaTime();
        const Vector3 v = enemy->GetComponent<engine::RigidBody>()->Velocity();
        EXPECT_NEAR(v.z, expected.z, 1e-2f) << segments << " segments";
        EXPECT_NEAR(v.y, expected.y, 1e-2f) << segments << " segments";
        EXPECT_NEAR(v.x, 0, 1e-4f);
    }
}

TEST_F(EnemyTest, AnyEnemyEnteringAFinishCompletesTheLevel) {
    for (bool thrown : {false, true}) {
        LoadAndPlay();
        if (thrown) enemy->Throw(Sword::kThrowDirection, 0);
        Frame();
        // The throw has already killed the enemy, so this shows that the death alone does not
        // complete the level.
        ASSERT_EQ(GameController::State, GameState::Playing);
        // The trigger spans z = 17 to 23 and appears around the enemy, which counts as entering
        // it.
        engine::SceneObject* finish = Box("Finish", {0, 1, 20}, {6, 4, 6}, true, "Finish");
        (void)finish;
        Frame(3);
        EXPECT_EQ(GameController::State, GameState::LevelCompleted) << "thrown: " << thrown;
    }
}

} // namespace
