#include "ForgingFixture.h"

#include <vector>

namespace {

using engine::Vector3;

// One run along a whole track: iron picked up on the way, a sword forged at the table and taken
// into the hand, four enemies cut down, the throw after the target's zone and its landing in the
// finish.
class RoadOfTheSwordTest : public ForgingFixture {
protected:
    static constexpr int kPlayerLayer = 12;
    static constexpr int kPieces = 5;

    Table table{};
    std::vector<engine::Ref<Enemy>> enemies;
    engine::Ref<Enemy> target;

    void Launched() override {
        ForgingFixture::Launched();
        // The runner does not bump into its own sword while taking it.
        engine::Physics::IgnoreLayerCollision(kPlayerLayer, kSwordLayer);
    }
    void SetUp() override {
        ForgingFixture::SetUp();
        track = [this] {
            player->SetLayer(kPlayerLayer);
            hand->GetTransform().SetLocalPosition({0.8f, 1, 0.3f});
            for (int i = 0; i < kPieces; ++i) MakeIron({0, 0.1f, 3.0f + i})->SetLayer(kIronLayer);
            table = MakeTable(15, 30);
            for (int i = 0; i < 4; ++i) enemies.emplace_back(MakeEnemy({0.8f, 0, 60.0f + 10 * i}));
            target = MakeEnemy({0.8f, 0, 130}, true, 20);
            Box("Finish", {0, 1.5f, 220}, {20, 3, 120}, true, "Finish");
        };
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

TEST_F(RoadOfTheSwordTest, FromIronToTheFinish) {
    LoadAndPlay();

    ASSERT_TRUE(RunUntil([&] { return inventory->Objects.size() == kPieces; }, 120)) << "iron picked up";
    ASSERT_TRUE(RunUntil([&] { return script->grabbingSword.Get() != nullptr; }, 600)) << "sword handed over";
    Sword* sword = script->grabbingSword.Get();
    EXPECT_EQ(sword, table.script->createdSword.Get());
    EXPECT_EQ(sword->GetTransform().Parent(), &hand->GetTransform());
    EXPECT_FALSE(backpack->IsActiveSelf());
    EXPECT_TRUE(movement->ControlAble);
    ASSERT_TRUE(RunUntil([&] { return table.script->Forged && sword->Blades.size() == kPieces + 1; }, 120));
    EXPECT_EQ(sword->Blades.back()->Name(), "Tip");
    EXPECT_TRUE(inventory->Objects.empty());

    // Every second kill costs a segment.
    const std::size_t expected[] = {6, 5, 5, 4};
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        ASSERT_TRUE(RunUntil([&] { return !enemies[i] || !enemies[i]->IsAlive; }, 600)) << "enemy " << i;
        EXPECT_EQ(sword->GetCount(), static_cast<int>(i + 1));
        EXPECT_EQ(sword->Blades.size(), expected[i]) << "after kill " << i + 1;
    }
    EXPECT_EQ(GameController::State, GameState::Playing);

    // Leaving the target's zone: it cannot be cut any more, and the sword is thrown at it.
    ASSERT_TRUE(RunUntil([&] { return target->ThrowEnemy; }, 600));
    ASSERT_TRUE(RunUntil([&] { return sword->GetTransform().Parent() == target->Chest.Get(); }, 300))
        << "thrown";
    EXPECT_FALSE(target->IsAlive);
    EXPECT_EQ(sword->Blades.size(), 4u);

    ASSERT_TRUE(RunUntil([&] { return GameController::State != GameState::Playing; }, 600));
    EXPECT_EQ(GameController::State, GameState::LevelCompleted);
    EXPECT_GT(target->GetTransform().Position().z, 160);
    EXPECT_EQ(sword->GetTransform().Parent(), target->Chest.Get()); // it rode along
}

} // namespace
