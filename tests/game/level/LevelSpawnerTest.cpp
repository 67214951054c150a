#include "game/level/LevelSpawner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameFixture.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Held at file scope because FloorFixture is registered as a plain function and cannot capture it.
// The floors built from the template start with this one material, so a tint written straight into
// it would show on them all.
std::shared_ptr<engine::Material> plateMaterial;

SceneObject* Plain(const char* name) {
    return SceneObject::Create(name);
}
// A floor whose first child carries the renderer that gets tinted.
SceneObject* FloorFixture() {
    SceneObject* root = SceneObject::Create("Floor");
    SceneObject* plate = SceneObject::Create("Plate", &root->GetTransform());
    plate->AddComponent<engine::MeshFilter>();
    plate->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(plateMaterial);
    return root;
}

class LevelSpawnerTest : public GameFixture {
protected:
    // There are five colours, so a layout's colour index lies between 0 and 4; the draws replayed
    // below use Range(0, 5) to match.
    const std::vector<Color> colors{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1),
                                    Color(1, 1, 0, 1), Color(0, 1, 1, 1)};
    LevelSpawner* ls = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        plateMaterial = engine::Material::Create();
        plateMaterial->SetColor(Color(1, 1, 1, 1));
        // The templates are registered before the spawner is added, and the tests then use its
        // pieces without loading them.
        engine::Templates::Register(LevelSpawner::FloorPath, FloorFixture);
        engine::Templates::Register(LevelSpawner::IronPath, [] { return Plain("Iron"); });
        engine::Templates::Register(LevelSpawner::SawPath, [] { return Plain("Saw"); });
        engine::Templates::Register(LevelSpawner::OrgosPath, [] { return Plain("Orgos"); });
        engine::SceneManager::LoadSceneNow("Empty");
        engine::Random::Seed(2024);
        ls = SceneObject::Create("LevelSpawner")->AddComponent<LevelSpawner>();
        ls->tileColors = colors;
    }
    void TearDown() override {
        // The base fixture is torn down first; only then does the test drop its own hold on the
        // material.
        GameFixture::TearDown();
        plateMaterial.reset();
    }

    // The spawner's children by name, in creation order.
    std::map<std::string, std::vector<SceneObject*>> Children() const {
        // Looking up a name that was not spawned gives an empty list, so the tests can compare
        // sizes without checking for the key.
        std::map<std::string, std::vector<SceneObject*>> out;
        engine::Transform& t = ls->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i)
            out[t.GetChild(i)->GetSceneObject().Name()].push_back(&t.GetChild(i)->GetSceneObject());
        return out;
    }
    static Color Tint(SceneObject* floor) {
        return floor->GetTransform()
            .GetChild(0)
            ->GetSceneObject()
            .GetComponent<engine::MeshRenderer>()
            ->SharedMaterial()
            ->GetColor();
    }
};

TEST_F(LevelSpawnerTest, TheDefaultLayoutStandsAtItsCursorsUnderTheSpawner) {
    ls->Init();
    auto kids = Children();
    // One layout makes 5 floors, 10 iron, 5 saws and 7 Orgos pieces, 27 children in all.
    ASSERT_EQ(ls->GetTransform().ChildCount(), 27u);
    // Floors stand 100 apart except between the second and third, where the gap is 109.
    const std::vector<float> floorZ{-20, 80, 189, 289, 389};
    const std::vector<float> sawZ{10, 30, 50, 70, 90};
    ASSERT_EQ(kids["Floor"].size(), 5u);
    ASSERT_EQ(kids["Iron"].size(), 10u);
    ASSERT_EQ(kids["Saw"].size(), 5u);
    ASSERT_EQ(kids["Orgos"].size(), 7u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(kids["Floor"][i]->GetTransform().Position(), Vector3(0, 0, floorZ[i]));
        EXPECT_EQ(kids["Saw"][i]->GetTransform().Position(), Vector3(0, 0, sawZ[i]));
    }
    for (int i = 0; i < 10; ++i) {
        const Vector3 p = kids["Iron"][i]->GetTransform().Position();
        EXPECT_EQ(p.z, 10.0f * (i + 1));
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(p.x, static_cast<float>(static_cast<int>(p.x)));
        // Range leaves out its upper bound, so drawing from -7 to 7 gives 6 at most.
        EXPECT_GE(p.x, -7.0f);
        EXPECT_LE(p.x, 6.0f);
    }
    for (int i = 0; i < 7; ++i) {
        const Vector3 p = kids["Orgos"][i]->GetTransform().Position();
        EXPECT_EQ(p.z, 15.0f * (i + 1));
        EXPECT_EQ(p.x, static_cast<float>(static_cast<int>(p.x)));
        EXPECT_GE(p.x, -5.0f);
        EXPECT_LE(p.x, 5.0f);
    }
    for (auto& [name, objs] : kids)
        for (SceneObject* o : objs)
            EXPECT_TRUE(o->GetTransform().Rotation() == engine::Quaternion::Identity()) << name;
    // Each cursor ends at the place for the next piece, not at the last one placed: the seventh
    // Orgos stands at 105 and its cursor reads 120.
    EXPECT_EQ(ls->lastFloorZ, 489);
    EXPECT_EQ(ls->lastIronZ, 110);
    EXPECT_EQ(ls->lastSawZ, 110);
    EXPECT_EQ(ls->lastOrgosZ, 120);
}

TEST_F(LevelSpawnerTest, RandomDrawsComeInLayoutOrderAndCoverTheirWholeRanges) {
    std::set<int> ironX, orgosX, colorIdx;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // What the layout must draw, in order: the colour, 10 iron x, then 7 Orgos x.
        engine::Random::Seed(seed);
        const int color = engine::Random::Range(0, 5);
        std::vector<int> iron, orgos;
        for (int i = 0; i < 10; ++i) iron.push_back(engine::Random::Range(-7, 7));
        for (int i = 0; i < 7; ++i) orgos.push_back(engine::Random::Range(-5, 6));

        // The same seed is set again so that LoadLevel draws the numbers just recorded. A draw
        // added or moved in the layout would shift the ones after it and break the comparison.
        engine::Random::Seed(seed);
        // Counting down matters because DestroyImmediate removes a child at once; counting up
        // would skip the ones that move into its place.
        for (std::size_t i = ls->GetTransform().ChildCount(); i-- > 0;)
            engine::Object::DestroyImmediate(&ls->GetTransform().GetChild(i)->GetSceneObject());
        // Only x positions and the colour are compared here, so the floor and saw cursors may run
        // on from one seed to the next.
        ls->lastIronZ = 10;
        ls->lastOrgosZ = 15;
        ls->LoadLevel();
        auto kids = Children();
        EXPECT_EQ(ls->tileColorIndex, color);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(kids["Iron"][i]->GetTransform().Position().x, iron[i]);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(kids["Orgos"][i]->GetTransform().Position().x, orgos[i]);
        ironX.insert(iron.begin(), iron.end());
        orgosX.insert(orgos.begin(), orgos.end());
        colorIdx.insert(color);
    }
    // Forty seeds give 400 iron draws, 280 Orgos draws and 40 colours, enough here to hit each
    // allowed value. The sets also show the bounds: iron never reaches 7, while Orgos does reach
    // 5.
    EXPECT_EQ(ironX, (std::set<int>{-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(orgosX, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(colorIdx, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(LevelSpawnerTest, EachLayoutTintsItsOwnFloorsWithOneColourAndContinuesFromTheCursors) {
    ls->LoadLevel();
    const int first = ls->tileColorIndex;
    // A seed at which the second layout draws another colour.
    unsigned seed = 1;
    for (;; ++seed) {
        engine::Random::Seed(seed);
        if (engine::Random::Range(0, 5) != first) break;
    }
    // The search above used up the first draw of this seed, so it is set again and LoadLevel gets
    // that draw as its colour.
    engine::Random::Seed(seed);
    ls->LoadLevel();
    const int next = ls->tileColorIndex;
    ASSERT_NE(next, first);

    auto kids = Children();
    ASSERT_EQ(kids["Floor"].size(), 10u);
    // The second five repeat the pattern of the first from 489, with the 109 gap again after their
    // second floor: 589 to 698.
    const std::vector<float> floorZ{-20, 80, 189, 289, 389, 489, 589, 698, 798, 898};
    for (int i = 0; i < 10; ++i) {
        SceneObject* floor = kids["Floor"][i];
        EXPECT_EQ(floor->GetTransform().Position().z, floorZ[i]);
        // The first five floors must keep their colour after the second layout has been laid and
        // tinted.
        EXPECT_EQ(Tint(floor), colors[i < 5 ? first : next]) << "floor " << i;
        EXPECT_NE(floor->GetTransform()
                      .GetChild(0)
                      ->GetSceneObject()
                      .GetComponent<engine::MeshRenderer>()
                      ->SharedMaterial(),
                  plateMaterial)
            << "tinted through the renderer's own material";
    }
    EXPECT_EQ(plateMaterial->GetColor(), Color(1, 1, 1, 1)) << "the template's material is untouched";
    // The last pieces follow from the cursors left by the first layout: iron 110 + 9 * 10 = 200,
    // saws 110 + 4 * 20 = 190, Orgos 120 + 6 * 15 = 210.
    EXPECT_EQ(kids["Iron"].back()->GetTransform().Position().z, 200.0f);
    EXPECT_EQ(kids["Saw"].back()->GetTransform().Position().z, 190.0f);
    EXPECT_EQ(kids["Orgos"].back()->GetTransform().Position().z, 210.0f);
}

TEST_F(LevelSpawnerTest, MissingPiecesLeaveTheRestOfTheLayout) {
    engine::Templates::Register(LevelSpawner::FloorPath, [] { return Plain("Floor"); }); // no child
    // The spawner already holds a floor, so it is given the newly registered one by hand.
    ls->Floor = engine::Templates::Load(LevelSpawner::FloorPath);
    ls->Saw = nullptr;
    ls->tileColors.clear();
    ls->LoadLevel();
    auto kids = Children();
    EXPECT_EQ(kids["Floor"].size(), 5u);
    EXPECT_EQ(kids["Saw"].size(), 0u);
    EXPECT_EQ(kids["Iron"].size(), 10u);
    EXPECT_EQ(ls->lastSawZ, 110) << "the cursor still advances";
    EXPECT_TRUE(HasLogLine("LevelSpawner: the floor's first child has no mesh renderer to tint"));
}

TEST_F(LevelSpawnerTest, LevelIndexPlaysTheAuthoredLevelsInOrderThenRandomOnesAfterWins) {
    ls->levels.resize(3);
    for (int level = 1; level <= 3; ++level) {
        GameController::Level = level;
        // Levels count from 1 and indexes from 0, so levels 1 to 3 give indexes 0 to 2.
        EXPECT_EQ(ls->GetLevelIdx(), level - 1);
    }
    EXPECT_EQ(ExtensionTypeCast::I(Data::LevelIdx), -1) << "the authored levels store nothing";

    GameController::Level = 4; // stored index -1: a fresh draw, never the last level
    const int at4 = ls->GetLevelIdx();
    EXPECT_NE(at4, 2);
    EXPECT_GE(at4, 0);
    EXPECT_EQ(ExtensionTypeCast::I(Data::LevelIdx), at4);

    GameController::Level = 5;
    ExtensionData::Set(Data::IsWin, false);
    EXPECT_EQ(ls->GetLevelIdx(), at4) << "a loss replays the same level";
    EXPECT_EQ(ExtensionTypeCast::I(Data::LevelIdx), at4);

    ExtensionData::Set(Data::IsWin, true);
    int last = at4;
    // Level stays at 5, beyond the three authored ones, so each call is a random pick. With three
    // levels a win leaves two candidates, and twenty calls in a row make an accidental pass
    // unlikely.
    for (int i = 0; i < 20; ++i) {
        const int idx = ls->GetLevelIdx();
        EXPECT_NE(idx, last) << "a win never repeats the level";
        EXPECT_EQ(ExtensionTypeCast::I(Data::LevelIdx), idx);
        last = idx;
    }
}

} // namespace
