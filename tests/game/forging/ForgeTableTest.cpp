/*
 * Follows a forge table from the runner's entry to the finished sword. The runner enters the zone
 * with iron on his back, loses control and is led to a spot while a new sword slides there; on
 * arrival he gets control back and a delayed call puts the sword into his hand. Meanwhile the
 * table takes pieces off the stack at fixed intervals, each flying in and becoming a segment, the
 * last one the tip. Since these run side by side, the tests wait for a condition first and count
 * frames from there. A probe in the scene records when the stack shrinks.
 */
#include "ForgingFixture.h"

#include "engine/core/Time.h"

#include <vector>

namespace {

using engine::Vector3;

// Notes, at the start of every physics step, when the carried stack got shorter.
class StackProbe : public engine::Behaviour {
public:
    engine::Ref<Inventory> inventory;
    std::size_t last = 0;
    std::vector<float> swallows;
    void FixedUpdate() override {
        // The probe is created before it is given a stack, so it has to cope with none.
        if (!inventory) return;
        // The shrinking is seen at the physics step after it happened, so the times lie on the
        // grid of physics steps and the last swallow needs a little more time to show up.
        if (inventory->Objects.size() < last) swallows.push_back(engine::Time::FixedTime());
        last = inventory->Objects.size();
    }
};

class ForgeTableTest : public ForgingFixture {
protected:
    Table table{};
    StackProbe* probe = nullptr;

    void SetUp() override {
        ForgingFixture::SetUp();
        // The zone reaches from z = 10 to 40 and the spot lies in its middle, at z = 25.
        track = [this] { table = MakeTable(10, 30); };
    }
    // Plays with n pieces on the back; the runner reaches the zone about a second later.
    void PlayCarrying(int n) {
        LoadAndPlay();
        // Comes after the load, which creates the runner whose inventory is filled.
        CarryIron(n);
        probe = engine::SceneObject::Create("Probe")->AddComponent<StackProbe>();
        probe->inventory = inventory;
        // Starting from the full stack lets the first loss count even if it comes before the
        // probe's first step.
        probe->last = inventory->Objects.size();
    }
    void RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // Stops without a word when the frames run out, so callers check the condition again
        // afterwards.
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    }
    static float Step() { return engine::Time::FixedDeltaTime(); }
};

TEST_F(ForgeTableTest, EntryLeadsTheRunnerToTheSpotWhileANewSwordSlidesThere) {
    PlayCarrying(3);
    EXPECT_TRUE(table.script->ulaanRendered->GetMaterial()->GetColor() == ForgeTable::kCold);
    RunUntil([&] { return table.script->createdSword.Get() != nullptr; });
    ForgeTable& t = *table.script;
    ASSERT_TRUE(t.createdSword);
    EXPECT_EQ(t.player.Get(), script);
    EXPECT_EQ(t.inventory.Get(), inventory);
    EXPECT_FALSE(movement->ControlAble);
    EXPECT_TRUE(t.working);
    EXPECT_TRUE(t.fire->IsPlaying());
    EXPECT_TRUE(t.ulaanRendered->GetMaterial()->GetColor() == ForgeTable::kHot);
    const engine::Transform& sword = t.createdSword->GetTransform();
    EXPECT_EQ(sword.Parent(), nullptr);
    EXPECT_TRUE(sword.Rotation() == engine::Quaternion::Euler({-90, 0, 0}));
    EXPECT_TRUE(t.SwordGoingCor.IsRunning());

    // The hammer bobs between 0.25 and 0.75, once every 0.2 s of game time.
    Frame();
    // PingPong runs 0 to 1 and back over an argument of 2, which is 0.2 s. At 1.0 s it gives 0 and
    // a height of 0.25, at 1.1 s it gives 1 and 0.75.
    const float k = engine::Scalar::PingPong(engine::Time::Now() * 10, 1);
    EXPECT_NEAR(t.lantuu->LocalPosition().y, 0.25f + 0.5f * k, 1e-5f);

    // The slide takes 1 s, and ends 1.5 beyond the spot.
    Frame(60);
    EXPECT_TRUE(sword.Position() == t.ComePos->Position() + Vector3(0, 0, 1.5f));

    RunUntil([&] { return t.IsInvoking("Grab"); });
    ASSERT_TRUE(t.IsInvoking("Grab"));
    // The arrival does not need the exact spot; being within this distance is enough.
    EXPECT_LT((movement->GetTransform().Position() - t.ComePos->Position()).Magnitude(), 2.6f);
    EXPECT_TRUE(movement->ControlAble);
    EXPECT_FLOAT_EQ(movement->GetSpeed(), movement->MaxSpeed);
}

TEST_F(ForgeTableTest, TheSwordIsInTheHandPoseEightTenthsOfASecondAfterTheArrival) {
    PlayCarrying(2);
    ForgeTable& t = *table.script;
    RunUntil([&] { return t.IsInvoking("Grab"); }); // the arrival frame
    ASSERT_TRUE(t.IsInvoking("Grab"));
    Sword& sword = *t.createdSword;
    Frame(17);
    EXPECT_FALSE(script->grabbingSword);
    Frame(1); // 0.3 s: taken into the hand, then blended there over 0.5 s
    ASSERT_EQ(script->grabbingSword.Get(), &sword);
    EXPECT_EQ(sword.Owner.Get(), script);
    EXPECT_EQ(sword.GetTransform().Parent(), &hand->GetTransform());
    EXPECT_EQ(animator->Controller(), sword.swordAnimation);
    // The frame that grabs the sword also runs the blend's first step, so its last step comes
    // StepsFor - 1 frames later. One frame before that the pose must still be off.
    Frame(StepsFor(ForgeTable::kGrabTime) - 2);
    EXPECT_FALSE(sword.GetTransform().LocalPosition() == sword.HandPosition);
    Frame(1);
    EXPECT_TRUE(sword.GetTransform().LocalPosition() == sword.HandPosition);
    EXPECT_TRUE(sword.GetTransform().LocalRotation() == engine::Quaternion::Euler(sword.HandRotation));
}

TEST_F(ForgeTableTest, NPiecesGiveNSwallowsHalfASecondApartAndATip) {
    const int n = 4;
    PlayCarrying(n);
    RunUntil([&] { return table.script->Forged; });
    ForgeTable& t = *table.script;
    ASSERT_TRUE(t.Forged);
    Frame(2); // the probe sees the last swallow at the next step
    ASSERT_EQ(probe->swallows.size(), static_cast<std::size_t>(n));
    for (std::size_t i = 1; i < probe->swallows.size(); ++i) {
        const float gap = probe->swallows[i] - probe->swallows[i - 1];
        // A gap may be up to one physics step longer than the interval, but not shorter.
        EXPECT_GE(gap, 0.5f - 1e-4f) << i;
        EXPECT_LE(gap, 0.5f + Step() + 1e-4f) << i;
    }
    // Finished at once with the last piece: grey, no fire, zone off; the tip is still in flight.
    EXPECT_FALSE(t.working);
    EXPECT_FALSE(t.fire->IsPlaying());
    EXPECT_TRUE(t.ulaanRendered->GetMaterial()->GetColor() == ForgeTable::kCold);
    EXPECT_FALSE(table.zone->IsEnabled());
    Sword& sword = *t.createdSword;
    EXPECT_EQ(sword.Blades.size(), static_cast<std::size_t>(n)); // template segment + n - 1
    // The last piece still has its flight ahead when the table reports Forged, and the tip joins
    // the sword when it ends.
    Frame(StepsFor(ForgeTable::kSwallowTime));
    ASSERT_EQ(sword.Blades.size(), static_cast<std::size_t>(n + 1));
    // Segment 0 is the template one, so with 4 pieces the added blades are 1 to 3 and the tip is
    // 4.
    for (int i = 1; i < n; ++i) EXPECT_EQ(sword.Blades[i]->Name(), "Blade") << i;
    EXPECT_EQ(sword.Blades[n]->Name(), "Tip");
    EXPECT_TRUE(sword.Blades[n]->IsActiveSelf());
    EXPECT_TRUE(inventory->Objects.empty());
}

TEST_F(ForgeTableTest, OnePieceGivesOnlyTheTipAndFinishesTheTableAtOnce) {
    PlayCarrying(1);
    RunUntil([&] { return !probe->swallows.empty(); });
    ForgeTable& t = *table.script;
    ASSERT_EQ(probe->swallows.size(), 1u);
    EXPECT_TRUE(t.Forged);
    EXPECT_FALSE(table.zone->IsEnabled());
    Frame(StepsFor(ForgeTable::kSwallowTime) + 1);
    // The template segment and the tip: the single piece is also the last, so no blade is added
    // between them.
    ASSERT_EQ(t.createdSword->Blades.size(), 2u);
    EXPECT_EQ(t.createdSword->Blades[1]->Name(), "Tip");
}

TEST_F(ForgeTableTest, ASwallowedPieceFliesIntoTheTableAndBecomesASegment) {
    PlayCarrying(2);
    // The table takes pieces from the end of the list. The reference is kept because the piece
    // leaves the list as its flight starts.
    const engine::Ref<engine::SceneObject> top = inventory->Objects.back();
    RunUntil([&] { return inventory->Objects.size() < 2; });
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(top->GetComponent<engine::Collider>()->IsEnabled());
    Sword& sword = *table.script->createdSword;
    const int steps = StepsFor(ForgeTable::kSwallowTime);
    // Three frames in a row are told apart here: the piece reaches the table, then the segment is
    // added, then the piece is destroyed.
    Frame(steps - 1);
    // The table's point is read every frame; the piece is there on the routine's last step.
    EXPECT_TRUE(top->GetTransform().Position() == table.script->SwordPos->Position());
    EXPECT_EQ(sword.Blades.size(), 1u);
    Frame();
    EXPECT_EQ(sword.Blades.size(), 2u);
    EXPECT_EQ(sword.Blades[1]->Name(), "Blade");
    Frame();
    EXPECT_FALSE(top);
}

TEST_F(ForgeTableTest, OtherCollidersInTheZoneSpeedUpTheCountdown) {
    track = [this] {
        table = MakeTable(10, 30);
        // Stands inside the zone from the start, on a layer that the table does not ignore, unlike
        // iron and swords.
        engine::SceneObject* crate = Box("Crate", {6, 1, 20}, {1, 1, 1});
        // Kinematic, so neither gravity nor the runner can move it out of the zone.
        crate->AddComponent<engine::RigidBody>()->SetKinematic(true);
    };
    PlayCarrying(4);
    RunUntil([&] { return table.script->Forged; });
    Frame(2);
    ASSERT_EQ(probe->swallows.size(), 4u);
    for (std::size_t i = 1; i < probe->swallows.size(); ++i) {
        const float gap = probe->swallows[i] - probe->swallows[i - 1];
        // With the runner and the crate each taking off a step's time, 0.5 s are used up in 0.25
        // s.
        EXPECT_GE(gap, 0.25f - 1e-4f) << i; // two colliders count down twice as fast
        EXPECT_LE(gap, 0.25f + Step() + 1e-4f) << i;
    }
}

} // namespace
