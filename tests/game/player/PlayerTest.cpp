/*
 * Tests how the player script ties running, carrying, spinning and sword handling together.
 * Objects that must be there from the first frame, such as an obstacle or the boss with its zone,
 * are added through track before loading. Carry and MakeSword work on the loaded scene, so they
 * come after Load or LoadAndPlay. Frames are then stepped a fixed number of times or until a
 * condition holds, and the script, movement, animator and stack are compared.
 */
#include "PlayerFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/forging/Enemy.h"
#include "game/forging/Sword.h"

#include <cmath>
#include <vector>

namespace {

class PlayerTest : public PlayerFixture {
protected:
    std::vector<engine::SceneObject*> pieces;
    engine::SceneObject* throwZone = nullptr;
    Enemy* boss = nullptr;

    // Frames until done() holds (at most limit); false if it never did.
    template <class Fn> bool RunUntil(Fn done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Stacks n pieces picked up away from the track.
    void Carry(int n) {
        for (int i = 0; i < n; ++i) {
            pieces.push_back(MakeIron({15, 0, 5.0f * i}));
            inventory->AddInventory(pieces.back());
        }
    }
    // A one-segment sword lying somewhere, held 0.5 forward of the hand and turned up.
    static Sword* MakeSword() {
        engine::SceneObject* o = engine::SceneObject::Create("Sword");
        o->SetTag("Sword");
        o->GetTransform().SetPosition({5, 0, 5});
        auto* sword = o->AddComponent<Sword>();
        sword->HandPosition = {0, 0, 0.5f};
        sword->HandRotation = {90, 0, 0};
        engine::SceneObject* blade = engine::SceneObject::Create("Blade", &o->GetTransform());
        blade->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        engine::SceneObject::Create("Edge", &blade->GetTransform())
            ->GetTransform()
            .SetLocalPosition({0, 0, 1});
        sword->Blades.emplace_back(blade);
        return sword;
    }
    bool InHandPose(Sword* sword) const {
        const engine::Transform& t = sword->GetTransform();
        return t.LocalPosition() == sword->HandPosition &&
               t.LocalRotation() == engine::Quaternion::Euler(90, 0, 0);
    }
    // A boss standing at z with its "Throw" zone, 14 wide and 10 long, centred 20 before it.
    void AddBoss(float z) {
        engine::SceneObject* o = engine::SceneObject::Create("Boss");
        o->GetTransform().SetPosition({0, 0, z});
        boss = o->AddComponent<Enemy>();
        engine::SceneObject* chest = engine::SceneObject::Create("Chest", &o->GetTransform());
        chest->GetTransform().SetLocalPosition({0, 1.2f, 0});
        boss->Chest = &chest->GetTransform();
        throwZone = engine::SceneObject::Create("Throw", &o->GetTransform());
        throwZone->GetTransform().SetLocalPosition({0, 0, -20});
        auto* c = throwZone->AddComponent<engine::BoxCollider>();
        c->SetSize({14, 2, 10});
        c->SetCenter({0, 1, 0});
        c->SetTrigger(true);
    }
};

TEST_F(PlayerTest, PlayStartsTheRunAndGameOverStopsIt) {
    LoadAndPlay();
    EXPECT_TRUE(movement->ControlAble);
    EXPECT_FLOAT_EQ(movement->GetSpeed(), 10);
    // Both spin flags are raised by hand, since GameOver has to lower the script's and the
    // animator's. No frame runs in between, so all of it must happen inside the call.
    script->Spin = true;
    anim->Spin(true);
    A::GC().GameOver(false);
    EXPECT_FALSE(script->Spin);
    EXPECT_FALSE(animator->GetBool("spin"));
    EXPECT_FLOAT_EQ(movement->GetSpeed(), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0);
}

TEST_F(PlayerTest, AnObstacleDropsTheBottomFive) {
    struct Case {
        int carried, left;
    };
    // One hit takes five from the bottom, or all when there are fewer: 3 leaves 0 and 8 leaves 3.
    for (Case c : {Case{3, 0}, Case{8, 3}}) {
        SCOPED_TRACE(c.carried);
        // The old pointers belong to the previous pass's scene, and the wait below compares
        // against the size of this list.
        pieces.clear();
        track = [] { MakeObstacle({0, 0, 4}); };
        LoadAndPlay();
        Carry(c.carried);
        ASSERT_TRUE(RunUntil([&] { return inventory->Objects.size() < pieces.size(); }, 120));
        movement->SetSpeed(0); // one hit is enough
        ASSERT_EQ(inventory->Objects.size(), static_cast<std::size_t>(c.left));
        const int dropped = c.carried - c.left;
        for (int i = 0; i < c.carried; ++i) {
            const bool freed = pieces[i]->GetTransform().Parent() == nullptr;
            EXPECT_EQ(freed, i < dropped) << "piece " << i;
        }
        // 31 frames cover the half-second slide, after which the i-th piece left sits in slot i.
        Frame(31);
        for (int i = 0; i < c.left; ++i)
            EXPECT_NEAR(pieces[dropped + i]->GetTransform().LocalPosition().y, 0.3f * i, 1e-4f);
        EXPECT_TRUE(inventory->topPos == engine::Vector3(0, 0.3f * c.left, 0));
    }
}

TEST_F(PlayerTest, TheSamePieceTouchedTwiceIsCarriedOnce) {
    engine::SceneObject* piece = nullptr;
    track = [&piece] { piece = MakeIron({0, 0.1f, 3}); };
    LoadAndPlay();
    ASSERT_TRUE(RunUntil([&] { return !inventory->Objects.empty(); }, 60));
    auto* c = piece->GetComponent<engine::Collider>();
    // Switching the collider off for two frames ends the overlap, so switching it on again gives
    // the second touch that must be ignored.
    c->SetEnabled(false);
    Frame(2);
    c->SetEnabled(true); // overlapping again: a fresh enter
    Frame(3);
    EXPECT_EQ(inventory->Objects.size(), 1u);
    EXPECT_TRUE(inventory->topPos == engine::Vector3(0, 0.3f, 0));
}

TEST_F(PlayerTest, SpinStepsComeFrameExactlyAndSpeedUpRunAndTurn) {
    Load();
    // When the countdown first drops below zero, frame by frame as the script counts.
    std::vector<int> expectedFrames;
    // Repeats the countdown with the same float subtractions. Dividing the times by the frame
    // length could miss by a frame, as 0.2 seconds are 12 frames only up to rounding.
    float countdown = script->waitTime;
    for (int f = 1; expectedFrames.size() < 3; ++f) {
        countdown -= 1.0f / 60.0f;
        if (countdown < 0) {
            expectedFrames.push_back(f);
            // The countdown restarts at 0.3 instead of adding it, so the overshoot below zero is
            // not carried over.
            countdown = 0.3f;
        }
    }
    script->Spin = true;
    std::vector<int> stepFrames;
    std::vector<float> speeds, turnsAfter;
    float lastSpin = script->spinSpeed;
    engine::Quaternion last = player->GetTransform().Rotation();
    for (int f = 1; f <= 60; ++f) {
        Frame();
        const engine::Quaternion now = player->GetTransform().Rotation();
        const float turned = engine::Quaternion::Angle(last, now);
        last = now;
        // A step shows in the turn of the following frame, hence the comparison with f - 1.
        if (!stepFrames.empty() && stepFrames.back() == f - 1) turnsAfter.push_back(turned);
        if (script->spinSpeed != lastSpin) {
            stepFrames.push_back(f);
            speeds.push_back(movement->GetSpeed());
            lastSpin = script->spinSpeed;
        }
    }
    // A fourth step would fall near 1.1 seconds, outside these 60 frames.
    ASSERT_EQ(stepFrames.size(), 3u);
    EXPECT_EQ(std::vector<int>(stepFrames.begin(), stepFrames.end()), expectedFrames);
    const float times[] = {0.2f, 0.5f, 0.8f};
    const float percents[] = {1.0f, 1.05f, 1.1f};
    // The turn starts at 12 degrees a frame and grows by 0.9 with each step: 12.9, 13.8, 14.7.
    const float turns[] = {12.9f, 13.8f, 14.7f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(stepFrames[i] / 60.0f, times[i], 1.01f / 60.0f);
        EXPECT_NEAR(speeds[i], 10 * percents[i], 1e-4f);
        EXPECT_NEAR(turnsAfter[i], turns[i], 1e-2f);
    }
}

TEST_F(PlayerTest, PausedSpinKeepsTurningWithoutSteps) {
    Load();
    script->Spin = true;
    engine::Time::SetTimeScale(0);
    Frame();
    const engine::Quaternion before = player->GetTransform().Rotation();
    const float wait = script->waitTime;
    Frame(5);
    EXPECT_FLOAT_EQ(script->spinSpeed, 12);
    EXPECT_FLOAT_EQ(script->waitTime, wait);
    // Five frames at the unchanged 12 degrees make 60, so the turning does not depend on the time
    // scale.
    EXPECT_NEAR(engine::Quaternion::Angle(before, player->GetTransform().Rotation()), 60, 1e-2f);
    // The scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(PlayerTest, AThrowZoneFiresOnceAndTheWalkEndsTenUnitsOn) {
    track = [this] { AddBoss(40); }; // zone from z 15 to 25
    LoadAndPlay();
    Sword* sword = MakeSword();
    script->GrabSword(sword);
    script->Spin = true;
    anim->Spin(true);
    ASSERT_TRUE(RunUntil([&] { return !movement->ControlAble; }));
    auto* zone = throwZone->GetComponent<engine::Collider>();
    EXPECT_FALSE(zone->IsEnabled());
    EXPECT_FALSE(animator->GetBool("spin"));
    EXPECT_TRUE(script->Spin) << "keeps turning on the walk";
    EXPECT_TRUE(boss->ThrowEnemy);
    ASSERT_TRUE(movement->NoLookTaget.has_value());
    // The walk ends at 30, ten past the zone's centre at 20 and ten short of the boss at 40.
    EXPECT_TRUE(*movement->NoLookTaget == engine::Vector3(0, 0, 30));
    ASSERT_TRUE(RunUntil([&] { return !movement->NoLookTaget; }, 120));
    EXPECT_FALSE(script->Spin);
    EXPECT_NEAR(Z(), 30, 0.11f);
    EXPECT_FLOAT_EQ(movement->GetSpeed(), 0);
    EXPECT_EQ(sword->GetTransform().Parent(), nullptr) << "thrown";
    EXPECT_NEAR(player->GetTransform().Forward().z, 1, 1e-3f) << "faces the boss";
    Frame(30);
    EXPECT_NEAR(Z(), 30, 0.11f) << "stands after the throw";

    // Through the zone again: nothing happens.
    player->GetTransform().SetPosition({0, 0, 10});
    movement->ControlAble = true;
    movement->SetSpeed(1);
    ASSERT_TRUE(RunUntil([&] { return Z() > 28; }, 120));
    EXPECT_TRUE(movement->ControlAble);
    EXPECT_FALSE(movement->NoLookTaget.has_value());
}

TEST_F(PlayerTest, GrabSwordAtOnceOrOverTime) {
    // -1 is this test's own mark for the call without a duration; it is never passed to the
    // script.
    for (float duration : {-1.0f, 0.5f}) {
        SCOPED_TRACE(duration);
        Load();
        Sword* sword = MakeSword();
        if (duration < 0)
            script->GrabSword(sword);
        else
            script->GrabSword(sword, duration);
        EXPECT_EQ(script->grabbingSword.Get(), sword);
        EXPECT_EQ(sword->Owner.Get(), script);
        EXPECT_EQ(sword->GetTransform().Parent(), &hand->GetTransform());
        EXPECT_FALSE(backpack->IsActiveSelf());
        // The parent changes at once in both cases, but the pose is reached at once only without a
        // duration; 0.5 seconds need the 31 frames below.
        EXPECT_EQ(InHandPose(sword), duration < 0);
        Frame(31);
        EXPECT_TRUE(InHandPose(sword));
        script->SwordNull(sword);
        EXPECT_FALSE(script->grabbingSword);
    }
}

TEST_F(PlayerTest, SlashThenCombos) {
    Load();
    script->Slash();
    script->Slash();
    // No frame runs between the two calls or before the checks, so these are the values Slash
    // itself leaves.
    EXPECT_EQ(script->comboCount, 2);
    EXPECT_FLOAT_EQ(script->ComboTime, 0.5f);
}

} // namespace
