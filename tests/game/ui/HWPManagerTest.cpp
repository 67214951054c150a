/*
 * Checks when and where markers for scene objects are drawn, either at the object or as an arrow
 * at the screen edge, and how their labels, sizes and lifetime work. Each test starts from a small
 * scene with a game controller, camera, player and manager, and most add markers of their own.
 * Some tests ask the manager's placement and rule functions directly; others run frames and look
 * up by texture what reached the screen batcher. Game state, kill count and follow type are shared
 * inputs to these decisions, so they have to be set before the question is asked.
 */
#include "game/ui/HWPManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Batcher2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/player/BotSpawner.h"
#include "game/player/Character.h"
#include "game/ui/HWP.h"
#include "game/ui/HWPRayHelper.h"
#include "game/ui/HWPUtility.h"
#include "toolkit/Q.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;

class HWPManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The expected pixels further down are worked out from this size, with the middle at (400,
        // 300).
        engine::Screen::SetSize(800, 600);
        gc = engine::SceneObject::Create("GameController")->AddComponent<GameController>();
        gc->followType = FollowType::HudPointer;
        spawner = engine::SceneObject::Create("BotSpawner")->AddComponent<BotSpawner>();
        auto* cam = engine::SceneObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        player = engine::SceneObject::Create("Player");
        manager = engine::SceneObject::Create("HWPManager")->AddComponent<HWPManager>();
        manager->LocalPlayer = &player->GetTransform();
        arrowPic = engine::Texture::Create(8, 8, "Arrow");
        iconPic = engine::Texture::Create(8, 8, "Icon");
        // A paused game draws no markers, so the drawing tests depend on this state.
        GameController::State = GameState::Playing;
    }

    // A character with a live row and a marker, counted among the level's characters.
    HWPInfo& Marker(const Vector3& pos, bool live = true) {
        // The returned info belongs to the marker component created here, so the reference is good
        // only while that component or another owner of the info lives.
        auto* obj = engine::SceneObject::Create("Runner");
        obj->GetTransform().SetPosition(pos);
        auto* c = obj->AddComponent<Character>();
        c->data = std::make_shared<LeaderBoardData>("Ana", 0, 0, false, live, engine::Color(0, 1, 0, 1));
        auto* hwp = obj->AddComponent<HWP>();
        hwp->info->character = c;
        hwp->info->m_Target = &obj->GetTransform();
        hwp->info->m_Icon = iconPic;
        hwp->info->arrow.ArrowIcon = arrowPic;
        hwp->info->isPalpitin = false;
        // The pointer rule compares kills with the number of characters, so a marker left out of
        // this list would shift the threshold the tests count on.
        spawner->characters.emplace_back(c);
        return *hwp->info;
    }
    // Raises the character count without adding arrows, since a point five units straight ahead of
    // the camera is in view.
    void Crowd(int n) {
        for (int i = 0; i < n; ++i) Marker(Vector3(0, 0, 5));
    }
    // The GUI vertices drawn last frame with a picture.
    static std::vector<engine::Vertex2D> DrawnWith(const std::shared_ptr<engine::Texture>& pic) {
        // Several batches may use the same picture, so their vertices are joined in batch order.
        // An empty result means the picture was not drawn.
        std::vector<engine::Vertex2D> out;
        const engine::Batcher2D& b = engine::Batcher2D::Screen();
        for (std::size_t i = 0; i < b.Count(); ++i)
            if (b.At(i).texture.key == pic->Id())
                out.insert(out.end(), b.At(i).vertices.begin(), b.At(i).vertices.end());
        return out;
    }
    // The list must not be empty, because the sum is divided by its size; the callers assert that
    // first. For one rectangle the mean is its middle, whether it comes as four corners or as two
    // triangles, as the two corners used twice lie opposite each other.
    static Vector2 Centre(const std::vector<engine::Vertex2D>& vs) {
        Vector2 c(0, 0);
        for (const auto& v : vs) c += Vector2(v.x, v.y);
        return c * (1.0f / float(vs.size()));
    }

    GameController* gc = nullptr;
    BotSpawner* spawner = nullptr;
    engine::SceneObject* player = nullptr;
    HWPManager* manager = nullptr;
    std::shared_ptr<engine::Texture> arrowPic, iconPic;
};

// Screen y grows downwards, so an object below the camera gives 90 degrees and one above it gives
// -90. The arrow's centre keeps half its size from the edge: with size 30 that is 800 - 15 = 785
// on the right and 600 - 15 = 585 at the bottom.
TEST_F(HWPManagerTest, EdgePointsAndAnglesTowardsObjectsOutOfView) {
    HWPInfo& m = Marker(Vector3(0, 0, 5));
    m.arrow.size = 30;
    struct Case {
        Vector3 at;
        float theta;
        Vector2 pivot;
    } cases[] = {
        {{1000, 0, 10}, 0, {785, 300}},   // right
        {{0, -1000, 10}, 90, {400, 585}}, // below
        {{-1000, 0, 10}, 180, {15, 300}}, // left
        {{0, 1000, 10}, -90, {400, 15}},  // above
    };
    for (const Case& c : cases) {
        // No frame runs between the cases, so the placement has to be worked out from the target's
        // position at the time of the call.
        m.m_Target->SetPosition(c.at);
        const HWPManager::EdgePlacement e = manager->PlaceOffScreen(m);
        EXPECT_NEAR(e.theta, c.theta, 0.01f);
        EXPECT_NEAR(e.pivot.x, c.pivot.x, 0.01f);
        EXPECT_NEAR(e.pivot.y, c.pivot.y, 0.01f);
        // The icon stays 20 pixels inside the screen.
        EXPECT_GE(e.icon.x, 20);
        EXPECT_LE(e.icon.x, 800 - 25 - 20);
        EXPECT_GE(e.icon.y, 20);
        EXPECT_LE(e.icon.y, 600 - 25 - 20);
    }
    // The angle runs from the first point to the second: 100 to the right and 100 down make 45
    // degrees.
    EXPECT_FLOAT_EQ(HWPUtility::GetRotation(400, 300, 500, 400), 45);
}

// Follows the placement through to the vertices. The other character's marker is in view and gets
// no arrow, so all vertices found with the arrow picture belong to one arrow and their mean is its
// middle.
TEST_F(HWPManagerTest, TheArrowIsDrawnAtTheEdgePointingAtTheObject) {
    Crowd(1);
    HWPInfo& m = Marker(Vector3(1000, 0, 10)); // two characters, no kills: few enough
    m.arrow.size = 30;
    Frame(2);
    auto arrow = DrawnWith(arrowPic);
    ASSERT_FALSE(arrow.empty());
    EXPECT_NEAR(Centre(arrow).x, 785, 0.5f);
    EXPECT_NEAR(Centre(arrow).y, 300, 0.5f);
    // The picture points down unrotated; turned towards the right, its bottom edge lies right.
    for (const auto& v : arrow)
        if (v.v < 0.5f) {
            EXPECT_GT(v.x, 785);
        }

    // Straight below is 90 degrees for the placement but no turn for the picture, while 0 degrees
    // to the right took a quarter turn. The drawn rotation therefore differs from theta by 90
    // degrees.
    m.m_Target->SetPosition(Vector3(0, -1000, 10));
    Frame();
    arrow = DrawnWith(arrowPic);
    ASSERT_FALSE(arrow.empty());
    EXPECT_NEAR(Centre(arrow).y, 585, 0.5f);
    for (const auto& v : arrow)
        if (v.v < 0.5f) {
            EXPECT_GT(v.y, 585); // unrotated: its bottom is down
        }
}

// For a character the follow type decides about the on-screen marker even when the in-view
// argument is false, which is why the table passes false. The plain marker at the end, which has
// no character, does depend on that argument.
TEST_F(HWPManagerTest, FollowTypesAndTheFewLeftRule) {
    Crowd(7);
    HWPInfo& m = Marker(Vector3(0, 0, 5)); // eight characters in all
    gc->showFollowLive = 3;
    struct Case {
        FollowType type;
        bool onScreen, offScreen;
    } cases[] = {
        {FollowType::Hud, true, false},           {FollowType::HudPointer, true, true},
        {FollowType::HudPointerOff, true, true},  {FollowType::Follow, false, false},
        {FollowType::FollowPointer, false, true}, {FollowType::FollowPointerOff, false, true},
    };
    for (const Case& c : cases) {
        gc->followType = c.type;
        GameController::Kills = 5; // 5 + 3 >= 8
        EXPECT_EQ(HWPManager::DrawsOnScreen(m, false), c.onScreen) << int(c.type);
        EXPECT_EQ(HWPManager::DrawsOffScreen(m), c.offScreen) << int(c.type);
        GameController::Kills = 4; // 4 + 3 < 8: no pointers yet
        EXPECT_FALSE(HWPManager::DrawsOffScreen(m)) << int(c.type);
    }
    // A dead row or a character without a row draws nothing.
    gc->followType = FollowType::HudPointer;
    GameController::Kills = 5;
    // The marker reaches the row through its character, so a change to the row counts at the next
    // call without touching the marker.
    m.character->data->isLive = false;
    EXPECT_FALSE(HWPManager::DrawsOnScreen(m, true));
    EXPECT_FALSE(HWPManager::DrawsOffScreen(m));
    m.character->data.reset();
    EXPECT_FALSE(HWPManager::DrawsOnScreen(m, true));

    // A marker without a character: on screen while in view, arrows with a picture, both only
    // while playing.
    HWPInfo plain;
    plain.arrow.ArrowIcon = arrowPic;
    EXPECT_TRUE(HWPManager::DrawsOnScreen(plain, true));
    EXPECT_FALSE(HWPManager::DrawsOnScreen(plain, false));
    EXPECT_TRUE(HWPManager::DrawsOffScreen(plain));
    plain.arrow.ShowArrow = false;
    EXPECT_FALSE(HWPManager::DrawsOffScreen(plain));
    // Turned back on so that the pause alone explains the refusals that follow.
    plain.arrow.ShowArrow = true;
    GameController::State = GameState::Pause;
    EXPECT_FALSE(HWPManager::DrawsOnScreen(plain, true));
    EXPECT_FALSE(HWPManager::DrawsOffScreen(plain));
}

// One marker is in view and one is far to the right, so the icon and the arrow can be told apart
// by their pictures. The follow type changes between frames of the same scene, which means each
// frame has to decide anew.
TEST_F(HWPManagerTest, FollowTypeNoneDrawsNothingAndHudNoArrow) {
    Crowd(1);
    Marker(Vector3(1000, 0, 10));
    gc->followType = FollowType::None;
    Frame(2);
    EXPECT_EQ(engine::Batcher2D::Screen().VertexCount(), 0u);
    gc->followType = FollowType::Hud;
    Frame();
    EXPECT_TRUE(DrawnWith(arrowPic).empty());
    EXPECT_FALSE(DrawnWith(iconPic).empty()); // the in-view one's icon
    gc->followType = FollowType::HudPointer;
    Frame();
    EXPECT_FALSE(DrawnWith(arrowPic).empty());
}

// Distances are rounded to whole numbers with a comma between thousands: 999.6 becomes 1,000 and
// 12.4 becomes 12. On screen the line break stands only between a name and a distance, so either
// one alone comes without it.
TEST_F(HWPManagerTest, LabelsAndSizes) {
    HWPInfo m;
    m.text = "Ana";
    EXPECT_EQ(HWPManager::OnScreenLabel(m, 999.6f), "Ana\n<color=whitte>[1,000m]</color>");
    EXPECT_EQ(HWPManager::OffScreenLabel(m, 12.4f), "Ana\n <color=whitte>[12m]</color>");
    m.ShowDistance = false;
    EXPECT_EQ(HWPManager::OnScreenLabel(m, 5), "Ana");
    m.text.clear();
    EXPECT_EQ(HWPManager::OffScreenLabel(m, 5), "");
    m.ShowDistance = true;
    EXPECT_EQ(HWPManager::OnScreenLabel(m, 3), "<color=whitte>[3m]</color>");

    // From 0 to 40 the decreasing factor gains 1.44, which is 0.036 a unit. At 60 that line would
    // reach 4.06, but 3.7 is expected, so the growth does not go on unchecked. The increasing
    // factor loses the same 1.44 by 40: 1.9 - 1.44 = 0.46.
    struct Case {
        HWPType type;
        float d, f;
    } cases[] = {{HWPType::Decreasing, 0, 1.9f},   {HWPType::Decreasing, 40, 3.34f},
                 {HWPType::Decreasing, 60, 3.7f},  {HWPType::Increasing, 0, 1.9f},
                 {HWPType::Increasing, 40, 0.46f}, {HWPType::None, 10, 50}};
    for (const Case& c : cases) {
        m.m_TypeHud = c.type;
        EXPECT_NEAR(manager->SizeFactor(m, c.d), c.f, 1e-4f);
    }
}

// No frame runs after the settings change, so the scale has to come from their current values.
// 1600 / 800 and 1200 / 600 both give 2, and the position is doubled as well as the size.
TEST_F(HWPManagerTest, ScalingFollowsTheReferenceResolution) {
    Frame();
    EXPECT_FLOAT_EQ(HWPUtility::RetineAspect(), 1); // AutoScale: the screen is the reference
    manager->AutoScale = false;
    manager->m_ReferenceResolution = Vector2(800, 600);
    engine::Screen::SetSize(1600, 1200);
    const engine::Rect r = HWPUtility::ScalerRect(engine::Rect(10, 20, 30, 40));
    EXPECT_FLOAT_EQ(r.x, 20);
    EXPECT_FLOAT_EQ(r.y, 40);
    EXPECT_FLOAT_EQ(r.width, 60);
    EXPECT_FLOAT_EQ(r.height, 80);
}

TEST_F(HWPManagerTest, RegistrationRemovalAndDynamicMarkers) {
    HWPInfo& m = Marker(Vector3(0, 0, 5));
    Frame();
    ASSERT_EQ(manager->Huds.size(), 1u);
    EXPECT_EQ(manager->Huds[0].get(), &m);
    EXPECT_EQ(m.m_Target.Get(), &m.character->GetTransform());
    // This info was not registered, so the call logs a line and leaves the list alone; the
    // distance read from entry 0 afterwards shows that the real marker is still there.
    manager->RemoveHud(std::make_shared<HWPInfo>());
    EXPECT_TRUE(HasLogLine("Huds list don't contain this hud!"));
    EXPECT_NEAR(manager->GetHudDistance(0), 5, 1e-4f);
    // A target that is gone leaves the list in the next drawing pass.
    engine::Object::DestroyImmediate(&m.character->GetSceneObject());
    // The list shares ownership of the info, so an entry can outlast its object until this frame
    // drops it. The reference m is not used from here on.
    Frame();
    EXPECT_TRUE(manager->Huds.empty());

    // A dynamic marker starts hidden and shows while a ray helper looks at it.
    auto* box = engine::SceneObject::Create("Box");
    box->GetTransform().SetPosition(Vector3(0, 0, 10));
    box->AddComponent<engine::BoxCollider>();
    auto* hwp = box->AddComponent<HWP>();
    hwp->info->ShowDynamically = true;
    // The eye is switched off at first so that one frame passes without a ray. Once active it
    // looks along z and meets the box at z 10; the later turn of 90 degrees about y makes the ray
    // miss, which hides the marker again and empties the helper's cache.
    auto* eye = engine::SceneObject::Create("Eye");
    auto* helper = eye->AddComponent<HWPRayHelper>();
    eye->SetActive(false);
    Frame();
    EXPECT_TRUE(hwp->info->Hide);
    eye->SetActive(true);
    Frame();
    EXPECT_FALSE(hwp->info->Hide);
    EXPECT_EQ(helper->cacheHud.Get(), hwp);
    eye->GetTransform().SetRotation(Q::Euler(engine::Vector3(0, 90, 0)));
    Frame();
    EXPECT_TRUE(hwp->info->Hide);
    EXPECT_FALSE(helper->cacheHud);
}

// The manager from the set-up is destroyed before the marker is created, as the marker could
// otherwise still find it.
TEST_F(HWPManagerTest, WithoutAManagerMarkersReportIt) {
    engine::Object::DestroyImmediate(&manager->GetSceneObject());
    engine::SceneObject::Create("Lonely")->AddComponent<HWP>();
    Frame();
    EXPECT_TRUE(HasLogLine("Need have a Hud Manager in scene"));
}

// The results are checked without running a frame, so CreateName and RemoveName have to write to
// the marker themselves. The uppercase setting must be in place before the name is created.
TEST_F(HWPManagerTest, CharactersFillTheirMarkers) {
    HWPInfo& m = Marker(Vector3(0, 0, 5));
    Character* c = m.character.Get();
    gc->isNameUppercase = true;
    c->CreateName(std::make_shared<LeaderBoardData>("Bea", 0, 0, false, true, engine::Color(0, 0, 1, 1)));
    EXPECT_EQ(m.text, "BEA");
    EXPECT_EQ(m.color, engine::Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(m.arrow.size, 48); // 0.06 of 800
    // The text style takes the same 48 as the arrow, and its offset follows from it: -1.6 * 48 =
    // -76.8.
    EXPECT_EQ(manager->TextStyle.fontSize, 48);
    EXPECT_FLOAT_EQ(manager->TextStyle.contentOffset.y, -1.6f * 48);
    c->RemoveName();
    EXPECT_TRUE(m.text.empty());
    EXPECT_EQ(m.arrow.size, 0);
}

} // namespace
