/*
 * Tests the level bar in its two modes, and the Stage boxes on their own. In bar mode Data()
 * writes level texts, fill amounts and pointer positions into the elements a test has attached. In
 * stage mode it creates boxes from a registered template, spreads them around the centre and sets
 * their states from the progress. Each call replaces the previous boxes, which go at the end of
 * the frame, so tests run Frame() before reading Boxes(). The last test drives Stage::SetState()
 * with an animator.
 */
#include "game/ui/LevelBar.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/ui/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kBoxPath = "Test/StageBox";

// The boxes of a bar that are not on their way out, with their local x and state.
struct Box {
    float x;
    StageState state;
    std::string level;
    // Compares x exactly, which works because the expected positions are whole numbers.
    bool operator==(const Box&) const = default;
};
// Lets a failed comparison print readable boxes.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{" << b.x << ", " << ToString(b.state) << ", '" << b.level << "'}";
}

class LevelBarTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The template has to exist before StageMode() loads it. Its boxes carry a text, which
        // Boxes() reads, but no Animator, so their states must be settable without one.
        engine::Templates::Register(kBoxPath, [] {
            engine::RectTransform* box = engine::RectTransform::Create("Box");
            Stage* stage = box->GetSceneObject().AddComponent<Stage>();
            stage->levelTxt =
                engine::RectTransform::Create("Level", box)->GetSceneObject().AddComponent<engine::Text>();
            return &box->GetSceneObject();
        });
        canvas = engine::RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<engine::Canvas>();
        engine::RectTransform* barRect = engine::RectTransform::Create("Bar", canvas);
        // The width sets the pointer range: progress 0 to 1 maps to x from -200 to 200.
        barRect->SetSizeDelta(engine::Vector2(400, 40));
        bar = barRect->GetSceneObject().AddComponent<LevelBar>();
    }

    // Adds a child with the given component under the bar's own rect. Each test attaches just the
    // elements it needs, so the bar has to cope with the others being unset.
    template <class T> T* Element(const char* name) {
        return engine::RectTransform::Create(name,
                                             &bar->GetSceneObject().GetComponent<engine::RectTransform>()[0])
            ->GetSceneObject()
            .AddComponent<T>();
    }

    // Call this before Data(). Level boxes and stage boxes share one template, so tests tell them
    // apart by position and text.
    void StageMode() {
        bar->isStage = true;
        bar->stgPf = engine::Templates::Load<Stage>(kBoxPath);
        bar->stgLvlPf = engine::Templates::Load<Stage>(kBoxPath);
    }

    // Level boxes first and last, stage boxes between, by x (boxes being destroyed are left out
    // by the caller running a frame first).
    std::vector<Box> Boxes() const {
        // Results come in child order, not by x. Children without a Stage, such as a caption, are
        // skipped.
        std::vector<Box> out;
        engine::Transform& t = bar->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i)
            if (Stage* s = t.GetChild(i)->GetSceneObject().GetComponent<Stage>())
                out.push_back({s->GetTransform().LocalPosition().x, s->state, s->levelTxt->text});
        return out;
    }

    engine::RectTransform* canvas = nullptr;
    LevelBar* bar = nullptr;
};

TEST_F(LevelBarTest, BarModeFillsTextsBarsAndPointers) {
    bar->bgImg = bar->GetSceneObject().AddComponent<engine::Image>();
    bar->scrImg = Element<engine::Image>("Score");
    bar->bstImg = Element<engine::Image>("Best");
    bar->scrPtrImg = Element<engine::Image>("ScorePointer");
    bar->bstPtrImg = Element<engine::Image>("BestPointer");
    bar->curLvlTxt = Element<engine::Text>("Cur");
    bar->nxtLvlTxt = Element<engine::Text>("Next");
    bar->lvlTxt = Element<engine::Text>("Caption");
    bar->dataTxt = Element<engine::Text>("Data");
    bar->scrPtrImg->Rect().SetAnchoredPosition(engine::Vector2(7, 12));
    bar->dataTxt->GetSceneObject().SetActive(false); // not usable: left alone

    bar->Data(3, 0.25f, 0.75f, "halfway", 1);
    EXPECT_EQ(bar->curLvlTxt->text, "3");
    EXPECT_EQ(bar->nxtLvlTxt->text, "4");
    EXPECT_EQ(bar->lvlTxt->text, "LEVEL 3");
    EXPECT_EQ(bar->dataTxt->text, "");
    EXPECT_FLOAT_EQ(bar->scrImg->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(bar->bstImg->FillAmount(), 0.75f);
    // A pointer sits at (progress - 0.5) * width: 0.25 gives -0.25 * 400 = -100, and 0.75 gives
    // 100.
    EXPECT_EQ(bar->scrPtrImg->Rect().AnchoredPosition(), engine::Vector2(-100, 12)); // y kept
    EXPECT_EQ(bar->bstPtrImg->Rect().AnchoredPosition(), engine::Vector2(100, 0));

    bar->Data(2147483647, 0, 0, "", 1); // the largest level does not wrap around
    EXPECT_EQ(bar->nxtLvlTxt->text, "2147483648");
}

// The limit is inclusive: 0.9989 leaves the marker white, while 0.999 copies the fill image's
// colour.
TEST_F(LevelBarTest, TheNextLevelMarkerTakesTheBarColourFrom0999) {
    bar->scrImg = Element<engine::Image>("Score");
    bar->nxtLvlImg = Element<engine::Image>("Next");
    bar->scrImg->color = engine::Color(0, 1, 0, 1);
    bar->nxtLvlImg->color = engine::Color(1, 1, 1, 1);
    bar->Data(1, 0.9989f, 0, "", 1);
    EXPECT_EQ(bar->nxtLvlImg->color, engine::Color(1, 1, 1, 1));
    bar->Data(1, 0.999f, 0, "", 1);
    EXPECT_EQ(bar->nxtLvlImg->color, engine::Color(0, 1, 0, 1));
}

// Stage boxes stand 80 apart around 0, and the level boxes 95 beyond the outermost: four stages
// reach 120, so the level boxes are at 215 either way. Stages times progress, cut to a whole
// number k, gives the states: boxes before k are Done, box k is Selected and the rest are None.
// For 4 * 0.74, k is 2. The next-level box is Done once k reaches the stage count.
TEST_F(LevelBarTest, StageModeLaysOutCentredBoxesWithTheirStates) {
    using S = StageState;
    struct Case {
        int stage;
        float progress;
        std::vector<Box> boxes; // current-level box, stage boxes, next-level box
    };
    const std::vector<Case> cases = {
        {1, 0, {{-95, S::Done, "4"}, {0, S::Selected, ""}, {95, S::None, "5"}}},
        {4,
         0.74f, // k = 2.96 truncated
         {{-215, S::Done, "4"},
          {-120, S::Done, ""},
          {-40, S::Done, ""},
          {40, S::Selected, ""},
          {120, S::None, ""},
          {215, S::None, "5"}}},
        {5,
         0.5f,
         {{-255, S::Done, "4"},
          {-160, S::Done, ""},
          {-80, S::Done, ""},
          {0, S::Selected, ""},
          {80, S::None, ""},
          {160, S::None, ""},
          {255, S::None, "5"}}},
        {5,
         1,
         {{-255, S::Done, "4"},
          {-160, S::Done, ""},
          {-80, S::Done, ""},
          {0, S::Done, ""},
          {80, S::Done, ""},
          {160, S::Done, ""},
          {255, S::Done, "5"}}},
        {0, 0, {{-55, S::Done, "4"}, {55, S::Done, "5"}}}, // no stages: the next level counts as reached
    };
    StageMode();
    for (const Case& c : cases) {
        bar->Data(4, c.progress, 0, "", c.stage);
        Frame(); // the previous call's boxes go at the end of the frame
        std::vector<Box> boxes = Boxes();
        // Children are created as: current box, next box, then the stage boxes.
        ASSERT_EQ(boxes.size(), c.boxes.size()) << "stage " << c.stage;
        // Moves the next-level box from second place to the end, so the list runs from left to
        // right like the table. With no stage boxes there is nothing to move, and the rotation
        // changes nothing.
        std::rotate(boxes.begin() + 1, boxes.begin() + 2, boxes.end());
        EXPECT_EQ(boxes, c.boxes) << "stage " << c.stage << " progress " << c.progress;
    }
}

// Only the two stage boxes remain, at -40 and 40, and 2 * 0.5 = 1 makes the second one Selected.
TEST_F(LevelBarTest, WithoutLevelBoxesTheCaptionShowsTheLevel) {
    StageMode();
    bar->isCurNxtLvl = false;
    bar->lvlTxt = Element<engine::Text>("Caption");
    bar->Data(9, 0.5f, 0, "", 2);
    Frame();
    EXPECT_EQ(bar->lvlTxt->text, "LEVEL 9");
    EXPECT_EQ(Boxes(), (std::vector<Box>{{-40, StageState::Done, ""}, {40, StageState::Selected, ""}}));
}

TEST_F(LevelBarTest, SetStatePlaysAStatesAnimationOnlyOnAChange) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto clip = std::make_shared<engine::AnimationClip>();
    const int idle = controller->AddState("Idle", clip);
    for (const char* name : {"StageNone", "StageSelected", "StageDone"}) controller->AddState(name, clip);
    // Starting in a state that no StageState uses makes it visible when SetState() has played
    // nothing.
    controller->SetDefaultState(idle);
    engine::SceneObject* obj = engine::SceneObject::Create("Box");
    engine::Animator* animator = obj->AddComponent<engine::Animator>();
    animator->SetController(controller);
    Stage* stage = obj->AddComponent<Stage>();
    // Runs a frame first so that a requested animation has taken effect before its name is read.
    auto current = [&] {
        Frame();
        return animator->GetCurrentStateInfo().name;
    };

    stage->SetState(StageState::None); // already None
    EXPECT_EQ(current(), "Idle");
    stage->SetState(StageState::Selected);
    EXPECT_EQ(stage->state, StageState::Selected);
    EXPECT_EQ(current(), "StageSelected");
    // Puts the animator back by hand while the stage stays Selected, so that a needless replay by
    // the next call would show.
    animator->Play("Idle");
    EXPECT_EQ(current(), "Idle");
    stage->SetState(StageState::Selected); // the same state: no animation
    EXPECT_EQ(current(), "Idle");
    stage->SetState(StageState::Done);
    EXPECT_EQ(current(), "StageDone");
}

} // namespace
