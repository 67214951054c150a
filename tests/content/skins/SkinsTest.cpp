#include "content/skins/Skins.h"
#include "content/feel/ResultBreakdown.h"
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "content/skins/Purse.h"
#include "content/skins/SkinLook.h"
#include "content/skins/SkinProgress.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/player/Player.h"
#include "toolkit/ExtensionEntity.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using content::Purse;
using content::Skins;

TEST(PurseTest, CoinsGrowWithTheSegmentTheLevelAndTheKills) {
    const struct {
        int segment, level, kills, coins;
    } cases[] = {{5, 1, 10, 75},   {1, 1, 0, 11},
                 {8, 30, 14, 348}, {0, 5, 9, 0},
                 {-1, 5, 9, 0},    {3, std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max()}};
    for (const auto& c : cases)
        EXPECT_EQ(Purse::Coins(c.segment, c.level, c.kills), c.coins)
            << c.segment << " x (10 + " << c.level << ") + 2 x " << c.kills;
    // The sword's own rule takes one segment per second kill; a hit or one more loss spoils it.
    EXPECT_TRUE(Purse::Flawless(0, 3, 7));
    EXPECT_FALSE(Purse::Flawless(0, 4, 7));
    EXPECT_FALSE(Purse::Flawless(1, 0, 0));
}

TEST(SkinProgressTest, TheLineNamesTheNextSkinAndItsPrice) {
    EXPECT_EQ(content::SkinProgress::Line(40, 1), "NEXT SKIN OCEAN   40 / 100");
    EXPECT_EQ(content::SkinProgress::Line(120, 1), "NEW SKIN: OCEAN!");
    EXPECT_EQ(content::SkinProgress::Line(5, -1), "EVERY SKIN IS YOURS");
    EXPECT_FLOAT_EQ(content::SkinProgress::Fill(40, 1), 0.4f);
    EXPECT_FLOAT_EQ(content::SkinProgress::Fill(400, 1), 1.0f);
}

TEST(ResultCoinsTest, TheBreakdownCountsTheCoinsInAndNamesAFlawlessRunsDiamond) {
    using content::ResultBreakdown;
    const float end = 4 * ResultBreakdown::kLineDelay + ResultBreakdown::kCountTime;
    EXPECT_EQ(ResultBreakdown::At(end, 7, 8, 23, 23, 102, 1).coins, "COINS   +102");
    EXPECT_EQ(ResultBreakdown::At(end, 7, 8, 23, 23, 102, 1).diamond, "FLAWLESS   +1 DIAMOND");
    EXPECT_EQ(ResultBreakdown::At(end, 7, 8, 23, 23, 102, 0).diamond, "");
    // Counting: nothing before its line, part of it halfway through.
    EXPECT_EQ(ResultBreakdown::At(end - ResultBreakdown::kCountTime - 0.01f, 7, 8, 23, 23, 102, 1).coins, "");
    EXPECT_EQ(ResultBreakdown::At(end - ResultBreakdown::kCountTime / 2, 7, 8, 23, 23, 102, 1).coins,
              "COINS   +51");
    EXPECT_EQ(ResultBreakdown::At(end - 0.01f, 7, 8, 23, 23, 102, 1).diamond, "");
}

// Coins earned by the pilot's runs, a skin bought and chosen by taps on the skin screen, and the
// choice still worn after two new launches on the same data directory.
class SkinsTest : public GameFixture {
protected:
    void Launched() override { content::RegisterScenes(); }
    void OpenMain() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
        Frame(2);
    }
    static engine::Vector2 Centre(const char* name) {
        engine::SceneObject* o = engine::SceneManager::Find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        auto c = o->GetComponent<engine::RectTransform>()->WorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void Tap(const char* name) {
        const engine::Vector2 at = Centre(name);
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        engine::Input::FeedPointerUp(at);
        Frame();
    }
    // The skin the runner wears: what its look shows, checked against its parts.
    static int Worn() {
        Player* p = A::Player();
        if (!p) return -1;
        auto* look = p->GetComponent<content::SkinLook>();
        if (!look) return -1;
        const int skin = look->Shown();
        engine::SceneObject* model = &p->GetTransform().GetChild(0)->GetSceneObject();
        auto* spine = ExtensionEntity::FindGo(model, "Hips/Spine")->GetComponent<engine::Renderer>();
        const engine::Color body = Skins::All()[static_cast<std::size_t>(skin)].body;
        EXPECT_EQ(spine->SharedMaterial()->GetColor(), body);
        const bool hat = ExtensionEntity::FindGo(model, "Hips/Spine/Head/Hat") != nullptr;
        EXPECT_EQ(hat, Skins::All()[static_cast<std::size_t>(skin)].hat != Skins::Hat::None);
        return skin;
    }
};

TEST_F(SkinsTest, CoinsEarnedBuyASkinThatStaysChosenAfterANewLaunch) {
    engine::Random::Seed(7);
    auto& pilot = engine->AddModule(std::make_unique<content::Pilot>(3, false), content::Pilot::kOrder);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    for (int i = 0; i < 60 * 60 * 8 && !pilot.Done(); ++i) Frame();
    ASSERT_TRUE(pilot.Done());
    int coins = 0, completed = 0;
    for (const auto& a : pilot.Attempts()) {
        coins += a.completed ? Purse::Coins(a.finishSegment, a.level, a.kills) : 0;
        completed += a.completed ? 1 : 0;
    }
    ASSERT_GE(completed, 2);
    EXPECT_EQ(ExtensionTypeCast::I(Data::Coin), coins);
    EXPECT_EQ(GameController::Coin, coins);
    // Level 1 has no saws or balls and the pilot loses no more than the sword's rule takes: a
    // diamond at least there (the forge taking the stack is no hit).
    const int diamonds = ExtensionTypeCast::I(Data::Diamond);
    EXPECT_GE(diamonds, 1);
    EXPECT_LE(diamonds, completed);
    EXPECT_EQ(GameController::Diamond, diamonds);
    ASSERT_GE(coins, Skins::All()[1].price);

    Relaunch();
    OpenMain();
    EXPECT_EQ(GameController::Coin, coins);
    EXPECT_EQ(Worn(), 0);
    Tap("SkinsButton");
    ASSERT_NE(engine::SceneManager::Find("Skins"), nullptr) << static_cast<int>(GameController::State);
    Tap("Skin9"); // far too dear: nothing changes
    EXPECT_EQ(GameController::Coin, coins);
    EXPECT_FALSE(Skins::Owned(9));
    Tap("Skin1");
    EXPECT_EQ(GameController::Coin, coins - Skins::All()[1].price);
    EXPECT_TRUE(Skins::Owned(1));
    EXPECT_EQ(GameController::PlayerSkinIdx, 1);
    Frame();
    EXPECT_EQ(Worn(), 1);
    // Back to the first skin (owned from the start, so free), then to the bought one again.
    Tap("Skin0");
    Frame();
    EXPECT_EQ(Worn(), 0);
    Tap("Skin1");
    EXPECT_EQ(GameController::Coin, coins - Skins::All()[1].price); // paid once
    Tap("SkinsBack");
    EXPECT_EQ(engine::SceneManager::Find("Skins"), nullptr);
    EXPECT_NE(engine::SceneManager::Find("Menu"), nullptr);

    Relaunch();
    OpenMain();
    EXPECT_EQ(GameController::PlayerSkinIdx, 1);
    EXPECT_EQ(Worn(), 1);
    EXPECT_EQ(ExtensionTypeCast::I(Data::Coin), coins - Skins::All()[1].price);
}

// A run that fails pays nothing: without iron the sword breaks in the first row.
TEST_F(SkinsTest, AFailedRunEarnsNeitherCoinsNorADiamond) {
    engine::Random::Seed(3);
    auto& pilot = engine->AddModule(
        std::make_unique<content::Pilot>(1, false, content::Pilot::Style::AvoidIron), content::Pilot::kOrder);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    for (int i = 0; i < 60 * 60 * 3 && !pilot.Done(); ++i) Frame();
    ASSERT_TRUE(pilot.Done());
    ASSERT_EQ(pilot.Attempts().size(), 1u);
    EXPECT_FALSE(pilot.Attempts()[0].completed);
    EXPECT_EQ(ExtensionTypeCast::I(Data::Coin), 0);
    EXPECT_EQ(ExtensionTypeCast::I(Data::Diamond), 0);
}

// A store edited by hand: a skin index outside the table wears the first skin.
TEST_F(SkinsTest, AStoredSkinOutsideTheTableWearsTheFirst) {
    engine::Prefs::SetInt("PlayerSkinIdx", 99);
    engine::Prefs::SetInt(Skins::kOwnedKey, -1);
    Frame(); // written at the end of the frame
    Relaunch();
    OpenMain();
    EXPECT_EQ(GameController::PlayerSkinIdx, 99);
    EXPECT_EQ(Worn(), 0);
}

} // namespace
