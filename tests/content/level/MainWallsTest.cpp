#include "content/level/Layout.h"
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/forging/Sword.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

constexpr float kGapHalf = 0.95f; // the funnel's gap, between the faces of its walls
constexpr float kGapFrom = content::layout::Row1Z - 3, kGapTo = content::layout::Row1Z + 6;

// The funnel of row 1 in "Main" as a player meets it: its walls hold whichever way the runner
// is steered, and the held sword is not drawn through them.
class MainWallsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(1);
        content::RegisterScenes();
    }
    static bool InGap(const engine::Vector3& p) { return p.z > kGapFrom && p.z < kGapTo; }
};

TEST_F(MainWallsTest, SteeringHardIntoTheFunnelWallsBypassesNeitherTheRowNorItsEnemies) {
    // Each wall with the bare blade (no iron picked up on the way) and with a long sword.
    for (auto [side, longSword] : {std::pair{1.0f, false},
                                   {-1.0f, false},
                                   {1.0f, true},
                                   {-1.0f, true},
                                   {0.3f, false},
                                   {-0.3f, false},
                                   {0.3f, true},
                                   {-0.3f, true}}) {
        SCOPED_TRACE(testing::Message() << "side " << side << (longSword ? ", long sword" : ", bare blade"));
        TearDown();
        SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
        Frame(2);
        auto c =
            engine::SceneManager::Find("PlayButton")->GetComponent<engine::RectTransform>()->WorldCorners();
        engine::Vector2 at((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        engine::Input::FeedPointerUp(at);
        Frame();
        ASSERT_TRUE(A::IsPlaying());
        Player* p = A::Player();
        auto z = [&] { return p->GetTransform().Position().z; };
        for (int i = 0; i < 60 * 60 && z() < content::layout::Row1Z - 14; ++i) Frame();
        ASSERT_TRUE(p->GetComponent<Movement>()->ControlAble) << z();
        ASSERT_NE(p->grabbingSword, nullptr);
        if (longSword) { // the developers' key: ten segments more
            engine::Input::FeedKeyDown(engine::KeyCode::Q);
            Frame();
            engine::Input::FeedKeyUp(engine::KeyCode::Q);
        }
        // Press, then drag half the screen towards the side wall and hold there: the runner
        // wants to be at x = ±10, beyond the funnel's walls.
        engine::Vector2 finger(engine::Screen::Width() * 0.5f, 300);
        engine::Input::FeedPointerMove(finger);
        engine::Input::FeedPointerDown(finger);
        Frame();
        for (int i = 0; i < 10; ++i) {
            finger.x += side * engine::Screen::Width() * 0.05f;
            engine::Input::FeedPointerMove(finger);
            Frame();
        }
        float widest = 0;
        for (int i = 0; i < 60 * 5 && z() < kGapTo + 4 && A::IsPlaying(); ++i) {
            Frame();
            engine::Vector3 pos = p->GetTransform().Position();
            if (InGap(pos)) widest = std::max(widest, std::abs(pos.x));
        }
        engine::Input::FeedPointerUp(finger);
        // Led along the angled wall into the gap and through it, where row 1 stands, held
        // against the gap's wall all the way; leaning the sword into the wall does not get it
        // past row 1 without a kill.
        EXPECT_GT(z(), kGapTo);
        EXPECT_GT(widest, kGapHalf - 0.4f);
        EXPECT_LT(widest, kGapHalf - 0.3f);
        EXPECT_GE(GameController::Kills, 1);
    }
}

TEST_F(MainWallsTest, TheHeldSwordIsNotDrawnThroughTheWallsOfTheGap) {
    auto* pilot = &engine->AddModule(std::make_unique<content::Pilot>(1, false), content::Pilot::kOrder);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
    int checked = 0;
    for (int i = 0; i < 60 * 60 && !pilot->Done(); ++i) {
        Frame();
        Player* p = A::Player();
        if (!p || !p->grabbingSword || !InGap(p->GetTransform().Position())) continue;
        for (const auto& blade : p->grabbingSword->Blades) {
            auto* r = blade ? blade->GetComponent<engine::Renderer>() : nullptr;
            if (!r || !r->IsEnabled()) continue;
            // Both ends of a drawn segment stay on the runner's side of the walls (or above them).
            for (engine::Vector3 end :
                 {blade->GetTransform().Position(), blade->GetTransform().GetChild(0)->Position()}) {
                if (end.y > 1.6f || !InGap(end)) continue;
                ++checked;
                ASSERT_LT(std::abs(end.x), kGapHalf + 0.05f) << "frame " << i << ", " << blade->Name();
            }
        }
    }
    EXPECT_GT(checked, 20);
}

} // namespace
