/*
 * Checks how a carried stack of pieces fills, drops, closes up and empties. Carry loads the scene
 * and adds pieces one by one, so pieces[i] starts in slot i at a height of 0.3 * i. The tests then
 * remove pieces and step frames, reading heights, parents, topPos and the number of running slide
 * routines. Carry has to come first, because inventory is set only when the scene is built.
 */
#include "PlayerFixture.h"

#include "engine/physics/Collider.h"

#include <vector>

namespace {

class InventoryTest : public PlayerFixture {
protected:
    std::vector<engine::SceneObject*> pieces;

    // Loads the scene and stacks n fresh pieces, picked up away from the runner.
    void Carry(int n) {
        Load();
        for (int i = 0; i < n; ++i) {
            pieces.push_back(MakeIron({15, 0, 5.0f * i}));
            inventory->AddInventory(pieces.back());
        }
    }
    static float Height(engine::SceneObject* o) { return o->GetTransform().LocalPosition().y; }
};

TEST_F(InventoryTest, PickUpsFillSlotsOnceEach) {
    Carry(3);
    // Adding a piece that is already carried must neither grow the list nor raise topPos, or the
    // next piece would leave a gap.
    inventory->AddInventory(pieces[1]);
    ASSERT_EQ(inventory->Objects.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i]->GetTransform().Parent(), &inventory->GetTransform());
        EXPECT_TRUE(pieces[i]->GetTransform().LocalPosition() == engine::Vector3(0, 0.3f * i, 0));
        EXPECT_TRUE(pieces[i]->GetTransform().Rotation() == inventory->GetTransform().Rotation());
    }
    EXPECT_TRUE(inventory->topPos == engine::Vector3(0, 0.9f, 0));
}

TEST_F(InventoryTest, BottomFiveDropAndTheRestSlideDownInHalfASecond) {
    Carry(8);
    for (int i = 0; i < 5; ++i) inventory->RemoveFirst(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pieces[i]->GetTransform().Parent(), nullptr);
        EXPECT_FALSE(pieces[i]->GetComponent<engine::Collider>()->IsTrigger());
        EXPECT_FALSE(pieces[i]->GetComponent<engine::RigidBody>()->IsKinematic());
    }
    // RemoveFirst(false) leaves the closing up to this call; pieces 5 to 7 then slide from 1.5,
    // 1.8 and 2.1 down to 0, 0.3 and 0.6.
    inventory->RefreshInventoryPositions();
    EXPECT_TRUE(inventory->topPos == engine::Vector3(0, 0.9f, 0));
    EXPECT_EQ(inventory->RunningRoutineCount(), 3u);
    EXPECT_FLOAT_EQ(Height(pieces[5]), 1.5f);
    Frame(5); // still on the way: each step takes a growing share of what is left
    for (int i = 0; i < 3; ++i) {
        const float h = Height(pieces[5 + i]);
        // For piece 5 the bounds are 0.75 and 1.2, after a start at 1.5.
        EXPECT_LT(h, 1.5f + 0.3f * i - 0.3f);
        EXPECT_GT(h, 0.3f * i + 0.75f);
    }
    // 5 + 26 = 31 frames at 60 a second, just past the half-second slide.
    Frame(26);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Height(pieces[5 + i]), 0.3f * i, 1e-4f);
    EXPECT_EQ(inventory->RunningRoutineCount(), 0u);
}

TEST_F(InventoryTest, PiecesAlreadyInTheirSlotDoNotMove) {
    Carry(3);
    inventory->RemoveFromList(pieces[1], true);
    EXPECT_EQ(inventory->RunningRoutineCount(), 1u) << "only the top piece slides";
    EXPECT_EQ(pieces[1]->GetTransform().Parent(), &inventory->GetTransform()) << "left where it was";
    Frame(31);
    EXPECT_FLOAT_EQ(Height(pieces[0]), 0);
    EXPECT_NEAR(Height(pieces[2]), 0.3f, 1e-4f);
}

TEST_F(InventoryTest, ARefreshInterruptsARunningOneAndRetargetsFromWhereThePiecesStand) {
    Carry(8);
    for (int i = 0; i < 5; ++i) inventory->RemoveFirst(false);
    inventory->RefreshInventoryPositions();
    Frame(10);
    const float midway = Height(pieces[6]);
    inventory->RemoveFirst(true);
    // Had the three earlier slides kept running, they would count here too and go on pulling
    // pieces towards their old slots.
    EXPECT_EQ(inventory->RunningRoutineCount(), 2u) << "the earlier slides were stopped";
    EXPECT_FLOAT_EQ(Height(pieces[6]), midway);
    Frame(31);
    EXPECT_NEAR(Height(pieces[6]), 0, 1e-4f);
    EXPECT_NEAR(Height(pieces[7]), 0.3f, 1e-4f);
    EXPECT_TRUE(inventory->topPos == engine::Vector3(0, 0.6f, 0));
}

TEST_F(InventoryTest, TakingFromTheTopLeavesAGapUntilTheStackEmpties) {
    Carry(2);
    const engine::Vector3 world = pieces[1]->GetTransform().Position();
    EXPECT_EQ(inventory->GetLastItem(), pieces[1]);
    EXPECT_EQ(pieces[1]->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(pieces[1]->GetTransform().Position() == world);

    engine::SceneObject* next = MakeIron({15, 0, 40});
    inventory->AddInventory(next);
    EXPECT_FLOAT_EQ(Height(next), 0.6f) << "topPos stayed above the taken piece";

    // Takes next and then pieces[0]; topPos goes back to zero only once the stack is empty.
    inventory->GetLastItem();
    inventory->GetLastItem();
    EXPECT_FALSE(inventory->HasItem());
    EXPECT_TRUE(inventory->topPos == engine::Vector3::Zero());
    EXPECT_EQ(inventory->GetLastItem(), nullptr) << "empty stack: nothing to take";
    inventory->RemoveFirst(true); // harmless on an empty stack
}

} // namespace
