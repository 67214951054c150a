/*
 * Checks the rows of buildings that the spawner lines up along both sides of a road. SetUp
 * registers templates of known size, Spawner creates a spawner with a chosen list of them, and the
 * next Frame lays the rows. Rows then reads the placed children back, split by side and sorted by
 * z, so that positions can be compared with footprints. Fields such as startZ, roadWidth and
 * leftLen must be set before that frame to have an effect.
 */
#include "game/scenery/ForwardHouseSpawner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;

// A building whose footprint is scale × collider size.
SceneObject* House(const char* name, Vector3 scale, Vector3 size) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetLocalScale(scale);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
}

class ForwardHouseSpawnerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The templates sit under "TestShop" so that a spawner loading the "Shop" folder does not
        // pick them up.
        engine::Templates::Register("TestShop/TestWide",
                                    [] { return House("Wide", Vector3(1, 1, 1), Vector3(10, 5, 20)); });
        // Comes out 8 wide and 7 deep: 2 * 4 and 0.5 * 14.
        engine::Templates::Register("TestShop/TestScaled",
                                    [] { return House("Scaled", Vector3(2, 1, 0.5f), Vector3(4, 6, 14)); });
        engine::Templates::Register("TestShop/TestSmall",
                                    [] { return House("Small", Vector3(1, 1, 1), Vector3(3, 3, 6.5f)); });
        engine::SceneManager::LoadSceneNow("Empty");
        // Fixes the random sequence, so rows that draw from it come out the same on each run.
        engine::Random::Seed(99);
    }
    // A spawner that lines its rows from the given templates at its next frame.
    ForwardHouseSpawner* Spawner(std::vector<const char*> paths, float startZ = 0) {
        ForwardHouseSpawner* s = SceneObject::Create("Houses")->AddComponent<ForwardHouseSpawner>();
        // Creation has already filled the list from the "Shop" folder, so it is emptied before the
        // given templates go in.
        s->buildings.clear();
        for (const char* p : paths) s->buildings.emplace_back(engine::Templates::Load(p));
        s->startZ = startZ;
        return s;
    }
    struct Placed {
        Vector3 pos;
        Vector3 size;
        float yaw;
    };
    // Left (x < 0) and right rows, each in z order.
    static std::pair<std::vector<Placed>, std::vector<Placed>> Rows(ForwardHouseSpawner* s) {
        // Footprints by object name; at() throws for a name that is not listed. A turn by 0 or 180
        // degrees leaves width and depth as they are.
        const std::map<std::string, Vector3> sizes{
            {"Wide", Vector3(10, 5, 20)}, {"Scaled", Vector3(8, 6, 7)}, {"Small", Vector3(3, 3, 6.5f)}};
        std::vector<Placed> left, right;
        engine::Transform& t = s->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            engine::Transform* c = t.GetChild(i);
            Placed p{c->Position(), sizes.at(c->GetSceneObject().Name()), c->EulerAngles().y};
            (p.pos.x < 0 ? left : right).push_back(p);
        }
        for (auto* row : {&left, &right})
            std::sort(row->begin(), row->end(),
                      [](const Placed& a, const Placed& b) { return a.pos.z < b.pos.z; });
        return {left, right};
    }
};

TEST_F(ForwardHouseSpawnerTest, TheShopFolderIsLoadedAtCreation) {
    engine::Templates::Register("Shop/TestHouse",
                                [] { return House("ShopHouse", Vector3(1, 1, 1), Vector3(1, 1, 1)); });
    ForwardHouseSpawner* s = SceneObject::Create("Houses")->AddComponent<ForwardHouseSpawner>();
    // No frame has run yet: the list is filled while the component is being added.
    EXPECT_TRUE(std::any_of(s->buildings.begin(), s->buildings.end(),
                            [&](const auto& b) { return b && b->Name() == "ShopHouse"; }));
    EXPECT_TRUE(std::none_of(s->buildings.begin(), s->buildings.end(), [&](const auto& b) {
        return b && b->Name() == "Wide";
    })) << "only the \"Shop\" folder";
}

TEST_F(ForwardHouseSpawnerTest, OneKindOfBuildingGivesFiveOnEachSideFacingTheRoad) {
    ForwardHouseSpawner* s = Spawner({"TestShop/TestWide"}, 7);
    Frame();
    auto [left, right] = Rows(s);
    ASSERT_EQ(left.size(), 5u);
    ASSERT_EQ(right.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Centres lie half a depth beyond startZ and then 20 apart: 17, 37, 57, 77, 97. With x at
        // 20 and a half width of 5, the inner faces stand 15 from the middle.
        EXPECT_EQ(left[i].pos, Vector3(-20, 0, 7 + 10 + 20 * i));
        EXPECT_EQ(right[i].pos, Vector3(20, 0, 7 + 10 + 20 * i));
        EXPECT_NEAR(left[i].yaw, 0, 1e-3f);
        EXPECT_NEAR(right[i].yaw, 180, 1e-3f);
    }
    // The length counts from startZ, so five buildings of 20 give 100 and not 107.
    EXPECT_EQ(s->leftLen, 100);
    EXPECT_EQ(s->rightLen, 100);
}

TEST_F(ForwardHouseSpawnerTest, MixedRowsStandEdgeToEdgeOnTheRoadsEdgesWithoutOverlaps) {
    ForwardHouseSpawner* s = Spawner({"TestShop/TestWide", "TestShop/TestScaled", "TestShop/TestSmall"});
    s->roadWidth = 12;
    Frame();
    auto [left, right] = Rows(s);
    for (auto* row : {&left, &right}) {
        const float side = row == &left ? -1.0f : 1.0f;
        // Even the deepest building, at 20, is needed five times to reach 100.
        ASSERT_GE(row->size(), 5u);
        float end = 0;
        for (const Placed& p : *row) {
            // Takes off half the width towards the road: a "Wide" on the left at x = -11 gives -11
            // + 5 = -6.
            EXPECT_NEAR(p.pos.x - side * p.size.x / 2, side * 6, 1e-4f) << "inner face on the road's edge";
            EXPECT_NEAR(p.pos.z - p.size.z / 2, end, 1e-4f) << "starts where the previous one ends";
            end = p.pos.z + p.size.z / 2;
        }
        EXPECT_GE(end, 100.0f);
        EXPECT_LT(end - row->back().size.z, 100.0f) << "no building beyond the one that reaches 100";
    }
    // With startZ at 0 the length equals the far edge of the last building.
    EXPECT_EQ(s->leftLen, left.empty() ? 0 : left.back().pos.z + left.back().size.z / 2);
}

TEST_F(ForwardHouseSpawnerTest, ARowAlreadyLinedOrBuildingsWithoutDepthPlaceNothing) {
    ForwardHouseSpawner* s = Spawner({"TestShop/TestWide"});
    // A left row that already counts 100 is full, so only the right side gets its five buildings.
    s->leftLen = 100;
    Frame();
    auto [left, right] = Rows(s);
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(right.size(), 5u);

    engine::Templates::Register("TestShop/TestFlat",
                                [] { return House("Flat", Vector3(1, 1, 1), Vector3(5, 5, 0)); });
    ForwardHouseSpawner* flat = Spawner({"TestShop/TestFlat"});
    Frame(); // would never end if a row waited for a building without depth
    EXPECT_EQ(flat->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(
        HasLogLine("ForwardHouseSpawner: building \"Flat\" has no depth (it needs a box collider with a "
                   "positive size)"));

    ForwardHouseSpawner* none = Spawner({});
    Frame();
    EXPECT_EQ(none->GetTransform().ChildCount(), 0u);
}

} // namespace
