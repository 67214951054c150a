/*
 * Drives a sword directly through its public calls, without a table or a running enemy, and checks
 * the segments, colours, poses and physics that follow. A test loads the track first, then makes
 * the sword and, where the runner matters, puts it into the hand. Some effects show as soon as the
 * call returns; cooling, blending, flight and destruction need frames of 1/60 s, so many checks
 * count frames to just before and just after the expected moment. Game state, the camera and the
 * random generator are shared with the running game, which is why the order of seeding, calls and
 * frames matters.
 */
#include "ForgingFixture.h"

#include "game/camera/CameraController.h"
#include "toolkit/Ease.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

class SwordTest : public ForgingFixture {
protected:
    static engine::Color ColorOf(const engine::Ref<engine::SceneObject>& blade) {
        return blade->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor();
    }
    // Child 0 is the edge point because MakeSegment creates "Edge" before "Trail"; swapping those
    // two would make this return the trail's position.
    static Vector3 EdgeOf(const engine::Ref<engine::SceneObject>& blade) {
        return blade->GetTransform().GetChild(0)->Position();
    }
    // Puts the sword into the runner's hand at once, as the player's grab does.
    void Hold(Sword* sword) {
        // Both links are needed: the sword reaches the runner through Owner, and the break test
        // expects grabbingSword to be cleared, which would prove nothing if it had never been set.
        sword->Owner = script;
        script->grabbingSword = sword;
        sword->GetTransform().SetParent(&hand->GetTransform(), false);
        sword->BeAtHand();
    }
};

TEST_F(SwordTest, EverySecondKillCutsOneSegment) {
    Load();
    Sword* sword = MakeSword(5);
    // The rows run in order on one sword and build on each other: five segments stay five after
    // kill 1, drop to four at kill 2 and to three at kill 4.
    const struct {
        int kills;
        std::size_t segments;
    } cases[] = {{1, 5}, {2, 4}, {3, 4}, {4, 3}};
    for (const auto& c : cases) {
        sword->IncreaseCount(Vector3(0, 0, 1));
        EXPECT_EQ(sword->GetCount(), c.kills);
        EXPECT_EQ(sword->Blades.size(), c.segments) << "after kill " << c.kills;
    }
}

TEST_F(SwordTest, OneSegmentSurvivesTheFirstKillAndBreaksOnTheSecond) {
    LoadAndPlay();
    Sword* sword = MakeSword(1);
    Hold(sword);
    // Tells whether the sword still exists after the break, when the raw pointer may no longer be
    // used. The object outlives the breaking call until the next frame, so the segment count is
    // still read before that frame.
    engine::Ref<engine::SceneObject> object(&sword->GetSceneObject());

    sword->IncreaseCount(Vector3(0, 0, 1));
    Frame();
    ASSERT_TRUE(object);
    EXPECT_EQ(sword->Blades.size(), 1u);
    EXPECT_EQ(GameController::State, GameState::Playing);

    sword->IncreaseCount(Vector3(0, 0, 1));
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_FALSE(script->grabbingSword);
    EXPECT_EQ(sword->Blades.size(), 1u); // the last segment is never cut off
    Frame();
    EXPECT_FALSE(object);
}

TEST_F(SwordTest, ACutSegmentFliesOffWithItsTrailAndIsGoneThreeSecondsLater) {
    Load();
    Sword* sword = MakeSword(3);
    // Taken before the cut, since afterwards Blades.back() is the segment in front of it.
    engine::Ref<engine::SceneObject> cut = sword->Blades.back();
    const Vector3 where = cut->GetTransform().Position();
    const Vector3 dir(0.5f, 1, 2); // not normalised: a farther hit throws it farther

    sword->RemoveOneBlade(dir);
    ASSERT_EQ(sword->Blades.size(), 2u);
    EXPECT_EQ(cut->GetTransform().Parent(), nullptr);
    // The segment keeps its world position when it loses its parent. As the third of three it
    // starts two lengths along the sword, at (-10, 1, 1).
    EXPECT_TRUE(cut->GetTransform().Position() == where);
    auto* body = cut->GetComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(cut->GetComponent<SwordEdge>()->trail->IsActiveSelf());

    Frame(2); // one physics step: velocity = force x step / mass, plus gravity
    const float dt = engine::Time::FixedDeltaTime();
    // With dir.x = 0.5 this expects 150 x dt, and 600 x dt for z. The y speed is left out because
    // gravity adds to it.
    EXPECT_NEAR(body->Velocity().x, 300 * dir.x * dt, 1e-3f);
    EXPECT_NEAR(body->Velocity().z, 300 * dir.z * dt, 1e-3f);

    Frame(170); // 2.87 s
    EXPECT_TRUE(cut);
    // 172 frames have passed so far; ten more make 182, or 3.03 s, so the two checks enclose the
    // three-second lifetime.
    Frame(10);
    EXPECT_FALSE(cut);
}

TEST_F(SwordTest, AddBladeAppendsTheCountRoundedUpWithoutTheGlow) {
    Load();
    // A fraction counts as a whole segment, so 2.5 adds three, while zero and negative counts add
    // none. Long keeps the count as given, 2.5 and not 3.
    const struct {
        float count;
        std::size_t added;
    } cases[] = {{0, 0}, {-1, 0}, {2.5f, 3}, {10, 10}};
    for (const auto& c : cases) {
        Sword* sword = MakeSword(1);
        sword->AddBlade(c.count);
        EXPECT_EQ(sword->Long, c.count);
        ASSERT_EQ(sword->Blades.size(), 1 + c.added) << "count " << c.count;
        // The cooling runs as a routine, so none may be running here and the new segments must
        // have their final colour at once.
        EXPECT_EQ(sword->RunningRoutineCount(), 0u);
        // Each segment starts at the edge of the one before it, in the template segment's rotation.
        for (std::size_t i = 1; i < sword->Blades.size(); ++i) {
            EXPECT_TRUE(sword->Blades[i]->GetTransform().Position() == EdgeOf(sword->Blades[i - 1]));
            EXPECT_EQ(sword->Blades[i]->GetTransform().Parent(), &sword->GetTransform());
            EXPECT_TRUE(ColorOf(sword->Blades[i]) == kSteel);
        }
    }
}

TEST_F(SwordTest, NewSegmentsGlowRedAndCoolExactlyInTwoAndThreeSeconds) {
    Load();
    const struct {
        bool tip;
        float duration;
        engine::Color color;
    } cases[] = {{false, 2, kSteel}, {true, 3, kTipSteel}};
    for (const auto& c : cases) {
        Sword* sword = MakeSword(2);
        if (c.tip)
            sword->AddLastBlade();
        else
            sword->AddOneBlade();
        const engine::Ref<engine::SceneObject> blade = sword->Blades.back();
        EXPECT_TRUE(blade->IsActiveSelf());
        // The sword had two segments, so the new one is at index 2 and must start at the edge of
        // index 1. This holds for the tip too, which was inactive until now.
        EXPECT_TRUE(blade->GetTransform().Position() == EdgeOf(sword->Blades[1]));
        const engine::Color start = ColorOf(blade);
        EXPECT_NEAR(start.r, 1, 0.01f); // one frame's worth of cooling at most
        EXPECT_LT(start.g, 0.01f);
        const int frames = static_cast<int>(std::lround(c.duration * 60));
        // Checks at frames 114 and 120 for a plain segment, 174 and 180 for the tip: the first
        // catches cooling that ends too early, the second cooling that ends late or stops short of
        // the exact colour.
        Frame(frames - 6);
        EXPECT_FALSE(ColorOf(blade) == c.color) << "duration " << c.duration;
        Frame(6);
        EXPECT_TRUE(ColorOf(blade) == c.color) << "duration " << c.duration;
    }
}

TEST_F(SwordTest, BeAtHandSwapsTheAnimationsAtOnceAndBlendsIntoThePose) {
    Load();
    Sword* sword = MakeSword(1);
    sword->Owner = script;
    // Keeping the world pose leaves the sword far from the hand, so the blend has a distance to
    // cover.
    sword->GetTransform().SetParent(&hand->GetTransform(), true);
    sword->BeAtHand(0.5f);
    EXPECT_EQ(animator->Controller(), sword->swordAnimation);
    // Hides the fixture's hand object from here on, so the parenting has to come first.
    const Vector3 hand = sword->HandPosition;
    // The routine takes its first step inside BeAtHand, so the pose is reached after
    // StepsFor(0.5f) - 1 frames and not one frame earlier.
    Frame(StepsFor(0.5f) - 2);
    EXPECT_FALSE(sword->GetTransform().LocalPosition() == hand);
    Frame(1);
    EXPECT_TRUE(sword->GetTransform().LocalPosition() == hand);
    EXPECT_TRUE(sword->GetTransform().LocalRotation() == engine::Quaternion::Euler(sword->HandRotation));
}

// The swap resets the animator's parameters; the runner's speed and spin hold again before the
// frame's evaluation, so a running character runs on in the sword's set.
TEST_F(SwordTest, TheSwapKeepsTheRunnersSpeedAndSpin) {
    for (bool timed : {false, true}) {
        SCOPED_TRACE(timed ? "blended" : "at once");
        LoadAndPlay();
        Frame(60);
        ASSERT_TRUE(animator->GetCurrentStateInfo().IsName("Run"));
        // Set to true so that a parameter reset by the swap would show as a lost spin.
        anim->Spin(true);
        Sword* sword = MakeSword(1);
        sword->Owner = script;
        sword->GetTransform().SetParent(&hand->GetTransform(), false);
        if (timed)
            sword->BeAtHand(0.5f);
        else
            sword->BeAtHand();
        ASSERT_EQ(animator->Controller(), sword->swordAnimation);
        EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1);
        EXPECT_TRUE(animator->GetBool("spin"));
        // The default state leaves at its second evaluation, the earliest any state can.
        Frame(2);
        // After the swap the animator starts again from its default state, so the blend into "Run"
        // may still be under way; either form counts as running.
        const bool running = animator->GetCurrentStateInfo().IsName("Run") ||
                             (animator->IsInTransition() && animator->GetNextStateInfo().IsName("Run"));
        EXPECT_TRUE(running);
    }
}

TEST_F(SwordTest, AZeroBlendTimeStillEndsInTheHandPose) {
    Load();
    Sword* sword = MakeSword(1);
    sword->Owner = script;
    sword->GetTransform().SetParent(&hand->GetTransform(), true);
    // No frame runs before the checks, so the pose must be complete when the call returns.
    sword->BeAtHand(0);
    EXPECT_TRUE(sword->GetTransform().LocalPosition() == sword->HandPosition);
    EXPECT_TRUE(sword->GetTransform().LocalRotation() == engine::Quaternion::Euler(sword->HandRotation));
    EXPECT_EQ(animator->Controller(), sword->swordAnimation);
}

TEST_F(SwordTest, AThrowFliesIntoTheChestAndPassesOneLessThanTheSegments) {
    engine::Ref<Enemy> enemy;
    track = [&] { enemy = MakeEnemy({0, 0, 20}); };
    LoadAndPlay();
    // Without gravity the chest stays where it is measured below, and the enemy's upward speed
    // comes from the push alone.
    NoGravity(enemy.Get());
    Sword* sword = MakeSword(4);
    Hold(sword);
    Frame();
    const Vector3 chest = enemy->Chest->Position();
    const float reach = 4 * kSegment;

    engine::Random::Seed(99);
    // Draws the number the throw will draw, then seeds again so the throw gets the same one.
    // Another draw in between would break the match.
    const int spread = engine::Random::Range(0, Enemy::kThrowSpread);
    engine::Random::Seed(99);
    const Vector3 start = sword->GetTransform().Position();
    // Four segments reach 2, so the sword's origin stops 1.5 before the chest: with the chest at z
    // = 20 it ends at 18.5 and the tip at 20.5.
    const Vector3 end = chest - Vector3(0, 0, reach - 0.5f);
    sword->ThrowTo(enemy.Get());
    // The first step is taken at once, eased in: far less than a linear fifteenth of the way.
    const float share = (sword->GetTransform().Position() - start).Magnitude() / (end - start).Magnitude();
    // A linear step would cover about 0.067 of the way; the eased one covers about 0.0055.
    EXPECT_NEAR(share, Ease::InSine(1.0f / 60.0f / Sword::kThrowTime), 1e-4f);

    EXPECT_EQ(sword->GetTransform().Parent(), nullptr);
    EXPECT_NE(sword->GetComponent<engine::RigidBody>(), nullptr); // removed at the end of the frame
    for (const auto& blade : sword->Blades)
        EXPECT_FALSE(blade->GetComponent<engine::Collider>()->IsEnabled());
    EXPECT_EQ(A::CM().followTf.Get(), &sword->GetTransform());
    EXPECT_TRUE(A::CM().offsetRoutine.IsRunning());

    const int steps = StepsFor(Sword::kThrowTime);
    // ThrowTo already took the first step, hence one less. Arrival and hit are separate: the enemy
    // is still alive here and dies on the next frame.
    Frame(steps - 1); // the last step of the flight
    EXPECT_EQ(sword->GetComponent<engine::RigidBody>(), nullptr);
    EXPECT_NEAR((sword->GetTransform().Position() - end).Magnitude(), 0, 1e-3f);
    EXPECT_TRUE(sword->GetTransform().Rotation() == engine::Quaternion::Euler(Sword::kThrowRotation));
    // Laid along the flight: the tip sits just past the chest, not off to one side.
    const Vector3 tip = sword->Blades.back()->GetTransform().GetChild(0)->Position();
    EXPECT_NEAR((tip - (chest + Vector3(0, 0, 0.5f))).Magnitude(), 0, 1e-3f);
    EXPECT_TRUE(enemy->IsAlive);
    Frame(1);
    EXPECT_EQ(sword->GetTransform().Parent(), enemy->Chest.Get());
    EXPECT_FALSE(enemy->IsAlive);
    Frame(2);
    // Four segments pass three, giving 1300 plus the random spread. The push points along (0, 0.5,
    // 1) without being normalised, so z gets the full force and y half of it.
    const float force = 1000 + 100 * 3 + static_cast<float>(spread);
    const Vector3 v = enemy->GetComponent<engine::RigidBody>()->Velocity();
    EXPECT_NEAR(v.z, force * engine::Time::FixedDeltaTime(), 1e-2f);
    EXPECT_NEAR(v.y, 0.5f * v.z, 1e-2f);
    Frame(60); // the camera swung behind and above the sword over 1 s
    EXPECT_TRUE(A::CM().offset == Sword::kThrowCameraOffset);
}

TEST_F(SwordTest, DevelopmentKeysAddTenSegmentsAndCutOne) {
    Load();
    Sword* sword = MakeSword(1);
    Frame();
    // Key events take effect when a frame runs, so each press and release is followed by one. Q
    // brings the sword from 1 to 11 segments, W back to 10.
    engine::Input::FeedKeyDown(engine::KeyCode::Q);
    Frame();
    engine::Input::FeedKeyUp(engine::KeyCode::Q);
    Frame();
    EXPECT_EQ(sword->Blades.size(), 11u);
    engine::Input::FeedKeyDown(engine::KeyCode::W);
    Frame();
    engine::Input::FeedKeyUp(engine::KeyCode::W);
    Frame();
    EXPECT_EQ(sword->Blades.size(), 10u);
}

} // namespace
