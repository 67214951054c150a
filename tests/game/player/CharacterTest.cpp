/*
 * Runs one Character in a small scene and checks the name label, the marker and the score pop-ups
 * that come from it. SetUp registers the templates and the scene, loads it and runs one frame, so
 * a test body starts with runner filled in. The tests choose the behaviour through fields of the
 * game controller, above all followType, and must set these before calling CreateName or
 * RemoveName. Results are read from runner->followTmp, from the marker's info, and from the game
 * controller's children, which Made finds by name.
 */
#include "game/player/Character.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/text/Text3D.h"
#include "game/GameFixture.h"
#include "game/camera/Follow.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/BotSpawner.h"
#include "game/ui/HWP.h"
#include "game/ui/HWPManager.h"

#include <memory>

namespace {

// Stand-ins for the label and pop-up templates: a root with a text in its first child.
void RegisterTemplates() {
    // The root must carry the Follow, because the label test reads followTf from the root, while
    // the text sits one level down.
    engine::Templates::Register(Character::kFollowNamePath, [] {
        engine::SceneObject* root = engine::SceneObject::Create("FollowName");
        root->AddComponent<Follow>();
        engine::SceneObject::Create("Text", &root->GetTransform())->AddComponent<engine::Text3D>();
        return root;
    });
    engine::Templates::Register(Character::kAddScorePath, [] {
        engine::SceneObject* root = engine::SceneObject::Create("AddScore");
        engine::SceneObject::Create("Text", &root->GetTransform())->AddComponent<engine::Text3D>();
        return root;
    });
}

class CharacterTest : public GameFixture {
protected:
    Character* runner = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        RegisterTemplates();
        // The builder captures this and fills in runner, which stays null until LoadSceneNow has
        // run the builder.
        engine::SceneManager::Register("Characters", [this](engine::Scene&) {
            engine::SceneObject::Create("GameController")->AddComponent<GameController>();
            engine::SceneObject::Create("BotSpawner")->AddComponent<BotSpawner>();
            engine::SceneObject::Create("Markers")->AddComponent<HWPManager>();
            engine::SceneObject* o = engine::SceneObject::Create("Runner");
            // A place away from the origin, so a label or pop-up put at the runner differs from
            // one left at zero.
            o->GetTransform().SetPosition({1, 0, 7});
            o->AddComponent<HWP>();
            runner = o->AddComponent<Character>();
        });
        engine::SceneManager::LoadSceneNow("Characters");
        Frame();
    }
    // The mixed case of "Ada" makes upper-casing visible, and the green comes back as the marker's
    // colour in the size test.
    static std::shared_ptr<LeaderBoardData> Row() {
        return std::make_shared<LeaderBoardData>("Ada", 3, 0, true, true, engine::Color(0, 1, 0, 1));
    }
    // Objects made under the game controller from the given template name.
    static std::vector<engine::SceneObject*> Made(const std::string& name) {
        // Looks at direct children only and keeps their order, so the newest object of a name is
        // expected at the back.
        std::vector<engine::SceneObject*> out;
        engine::Transform& gc = A::GC().GetTransform();
        for (std::size_t i = 0; i < gc.ChildCount(); ++i)
            if (gc.GetChild(i)->GetSceneObject().Name() == name)
                out.push_back(&gc.GetChild(i)->GetSceneObject());
        return out;
    }
};

TEST_F(CharacterTest, FollowTypesDecideWhetherAWorldLabelIsMade) {
    struct Case {
        FollowType type;
        bool label;
    };
    // FollowPointerOff makes no world label although Follow and FollowPointer do, yet it still has
    // to set hwp like the Hud types.
    const Case cases[] = {{FollowType::None, false},
                          {FollowType::Hud, false},
                          {FollowType::HudPointer, false},
                          {FollowType::HudPointerOff, false},
                          {FollowType::Follow, true},
                          {FollowType::FollowPointer, true},
                          {FollowType::FollowPointerOff, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Labels of earlier cases stay in the scene, so only the difference counts: Follow goes
        // from 0 to 1, FollowPointer from 1 to 2, and FollowPointerOff stays at 2.
        const std::size_t before = Made("FollowName").size();
        A::GC().followType = c.type;
        // Cleared so that a marker left by the previous case can't satisfy the check below.
        runner->hwp = {};
        auto row = Row();
        runner->CreateName(row);
        EXPECT_EQ(runner->data, row) << "bound whatever the follow type";
        EXPECT_EQ(static_cast<bool>(runner->hwp), c.type != FollowType::None) << "every type but None marks";
        const auto labels = Made("FollowName");
        // Has to stop the test on a mismatch, since back() on an empty list is undefined.
        ASSERT_EQ(labels.size(), before + (c.label ? 1 : 0));
        if (!c.label) continue;
        engine::SceneObject* label = labels.back();
        EXPECT_TRUE(label->GetTransform().Position() == engine::Vector3(1, 0, 7));
        EXPECT_EQ(label->GetComponent<Follow>()->followTf.Get(), &runner->GetTransform());
        ASSERT_TRUE(runner->followTmp);
        EXPECT_EQ(runner->followTmp->Text(), "Ada");
        runner->RemoveName();
        EXPECT_EQ(runner->followTmp->Text(), "") << "emptied; the label stays";
        EXPECT_TRUE(label->IsAlive());
        // Emptied so that the next case must set it again through its own CreateName.
        runner->followTmp = {};
    }
}

TEST_F(CharacterTest, MarkersAreSizedByTheScreenWidth) {
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    // Must come before CreateName, which works out the sizes. The expected 64.8 is 6% of the width
    // 1080; the height plays no part in it.
    engine::Screen::SetSize(1080, 1920);
    A::GC().followType = FollowType::HudPointer;
    runner->CreateName(Row());
    ASSERT_TRUE(runner->hwp);
    // A reference, so the checks after RemoveName see the same info object emptied in place.
    const HWPInfo& info = *runner->hwp->info;
    EXPECT_FLOAT_EQ(info.arrow.size, 64.8f);
    const engine::GuiStyle& style = HWPManager::instance()->TextStyle;
    // 64.8 rounded to the nearest whole size; cutting off the fraction would give 64.
    EXPECT_EQ(style.fontSize, 65);
    EXPECT_FLOAT_EQ(style.contentOffset.x, 0);
    EXPECT_FLOAT_EQ(style.contentOffset.y, -1.6f * 64.8f);
    EXPECT_EQ(info.text, "Ada");
    EXPECT_TRUE(info.color == engine::Color(0, 1, 0, 1));
    EXPECT_EQ(info.character.Get(), runner);
    runner->RemoveName();
    EXPECT_EQ(info.text, "");
    EXPECT_FLOAT_EQ(info.arrow.size, 0);
    engine::Screen::SetSize(width, height);
}

TEST_F(CharacterTest, NamesAreUpperCasedWhenConfigured) {
    A::GC().followType = FollowType::Follow;
    // Set before CreateName, because the stored row keeps its own spelling and only the shown text
    // changes.
    A::GC().isNameUppercase = true;
    runner->CreateName(Row());
    ASSERT_TRUE(runner->followTmp);
    EXPECT_EQ(runner->followTmp->Text(), "ADA");
    // Every letter of the name, not only ASCII ones; the world label and the marker agree.
    const std::pair<const char*, const char*> names[] = {
        {"zo\u00EB", "ZO\u00CB"},                                 // Latin-1
        {"\u0142ukasz \u0161ime", "\u0141UKASZ \u0160IME"},       // Latin Extended-A
        {"\u03BD\u03AF\u03BA\u03B7", "\u039D\u038A\u039A\u0397"}, // Greek
        {"\u0436\u0435\u043D\u044F", "\u0416\u0415\u041D\u042F"}, // Cyrillic
    };
    // The distance between the two cases differs by letter: U+0161 to U+0160 is 1, U+03BD to
    // U+039D is 0x20 and U+03AF to U+038A is 0x25. No single offset passes every row.
    for (auto [name, shown] : names) {
        runner->RemoveName();
        runner->CreateName(
            std::make_shared<LeaderBoardData>(name, 0, 0, false, true, engine::Color::White()));
        ASSERT_TRUE(runner->followTmp);
        EXPECT_EQ(runner->followTmp->Text(), shown) << name;
        EXPECT_EQ(runner->GetComponent<HWP>()->info->text, shown) << name;
    }
}

TEST_F(CharacterTest, RemoveNameWithoutFollowTypeDoesNothing) {
    A::GC().followType = FollowType::Follow;
    runner->CreateName(Row());
    // Switched only after the label exists: RemoveName goes by the type at the time of its call,
    // not the one the label was made with.
    A::GC().followType = FollowType::None;
    runner->RemoveName();
    EXPECT_EQ(runner->followTmp->Text(), "Ada");
}

TEST_F(CharacterTest, AddScoreShowsAPopUpThatGoesAway) {
    runner->AddScore(engine::Vector3::Zero(), 5, 0.5f);
    // Leaves out the amount and the time, so the defaults apply; the text "+1" below shows the
    // default amount.
    runner->AddScore(engine::Vector3(4, 2, 0));
    auto popups = Made("AddScore");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(popups[0]->GetTransform().Position() == engine::Vector3(1, 0, 7)) << "zero: at the character";
    EXPECT_TRUE(popups[1]->GetTransform().Position() == engine::Vector3(4, 2, 0));
    auto text = [](engine::SceneObject* o) {
        return o->GetTransform().GetChild(0)->GetSceneObject().GetComponent<engine::Text3D>()->Text();
    };
    EXPECT_EQ(text(popups[0]), "+5");
    EXPECT_EQ(text(popups[1]), "+1");
    // At 60 frames a second, 31 frames are just over the 0.5 s given to the first pop-up. The
    // second outlives them and is gone after 61. The popups list is not used from here on, as it
    // would point to a destroyed object.
    Frame(31);
    EXPECT_EQ(Made("AddScore").size(), 1u);
    Frame(30);
    EXPECT_TRUE(Made("AddScore").empty());
}

TEST_F(CharacterTest, InitPutsTheCharacterUnderTheBotSpawner) {
    // Changes the parent but must keep the world position.
    runner->Init();
    EXPECT_EQ(runner->GetTransform().Parent(), &A::BS().GetTransform());
    EXPECT_TRUE(runner->GetTransform().Position() == engine::Vector3(1, 0, 7));
}

} // namespace
