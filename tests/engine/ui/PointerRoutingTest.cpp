#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::Vector2;

namespace {

// Records the pointer events it hears, as a game button would.
struct Listener : engine::Component,
                  engine::PointerDownHandler,
                  engine::PointerUpHandler,
                  engine::PointerClickHandler {
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(Name() + "." + what); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
};

class Routing : public uitest::UiFixture {
protected:
    Listener* Listen(engine::Image* img) {
        auto* l = img->GetSceneObject().AddComponent<Listener>();
        l->log = &log_;
        return l;
    }
    std::vector<std::string> log_;
};

TEST_F(Routing, TheTopmostTargetGetsThePressAndNothingBelowIt) {
    engine::Image* back = ImageAt("back", Vector2(500, 500), Vector2(400, 400));
    engine::Image* front = ImageAt("front", Vector2(500, 500), Vector2(100, 100)); // later sibling: on top
    Listen(back);
    Listen(front);

    Tap(Vector2(500, 500));
    EXPECT_EQ(log_, (std::vector<std::string>{"front.down", "front.up", "front.click"}));
    log_.clear();
    Tap(Vector2(380, 380)); // only the back panel is there
    EXPECT_EQ(log_, (std::vector<std::string>{"back.down", "back.up", "back.click"}));
    log_.clear();

    // A plain raycast target on top, with no handler, swallows the press.
    engine::Image* blocker = ImageAt("blocker", Vector2(500, 500), Vector2(1000, 1000));
    Tap(Vector2(500, 500));
    EXPECT_TRUE(log_.empty());
    // Not a raycast target, or inactive: the press goes through to what is below.
    blocker->raycastTarget = false;
    Tap(Vector2(500, 500));
    EXPECT_EQ(log_.front(), "front.down");
    log_.clear();
    blocker->raycastTarget = true;
    blocker->GetSceneObject().SetActive(false);
    front->SetEnabled(false);
    Tap(Vector2(500, 500));
    EXPECT_EQ(log_.front(), "back.down");
    log_.clear();
    Tap(Vector2(900, 1500)); // nothing there
    EXPECT_TRUE(log_.empty());
}

TEST_F(Routing, HandlersOnAncestorsHearTheirChildrenAndClicksNeedTheSameTarget) {
    engine::Image* button = ImageAt("button", Vector2(300, 300), Vector2(200, 100));
    Listen(button);
    // A label inside the button is the topmost target; the button hears it.
    engine::RectTransform* label = engine::RectTransform::Create("label", &button->Rect());
    label->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    label->SetSizeDelta(Vector2(0, 0));
    label->GetSceneObject().AddComponent<engine::Image>();
    Press(Vector2(300, 300));
    EXPECT_EQ(log_, (std::vector<std::string>{"button.down"}));
    // Released elsewhere: up, but no click.
    Move(Vector2(900, 900));
    Release(Vector2(900, 900));
    EXPECT_EQ(log_, (std::vector<std::string>{"button.down", "button.up"}));
    log_.clear();
    // Press and release within one frame still give down, up and click, in that order.
    engine::Input::FeedPointerDown(Vector2(300, 300));
    engine::Input::FeedPointerUp(Vector2(300, 300));
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST_F(Routing, LaterCanvasesAreOnTop) {
    engine::Image* low = ImageAt("low", Vector2(500, 500), Vector2(200, 200));
    Listen(low);
    engine::RectTransform* other = engine::RectTransform::Create("Overlay");
    auto* overlay = other->GetSceneObject().AddComponent<engine::Canvas>();
    overlay->sortingOrder = 5;
    engine::Image* high = ImageAt("high", Vector2(500, 500), Vector2(200, 200), other);
    Listen(high);
    Tap(Vector2(500, 500));
    EXPECT_EQ(log_.front(), "high.down");
    log_.clear();
    overlay->sortingOrder = -5;
    Tap(Vector2(500, 500));
    EXPECT_EQ(log_.front(), "low.down");
}

TEST_F(Routing, ToggleAndDropdown) {
    engine::Image* box = ImageAt("toggle", Vector2(100, 100), Vector2(50, 50));
    auto* toggle = box->GetSceneObject().AddComponent<engine::Toggle>();
    engine::Image* check = ImageAt("check", Vector2(0, 0), Vector2(30, 30), &box->Rect());
    toggle->graphic = engine::Ref<engine::Graphic>(check);
    std::vector<bool> seen;
    toggle->onValueChanged = [&](bool on) { seen.push_back(on); };
    toggle->SetIsOn(false);
    EXPECT_FALSE(check->IsEnabled());
    Tap(Vector2(100, 100));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->IsEnabled());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    // Drop-down 300 x 40 with its top-left at (400, 1000).
    engine::Image* field = ImageAt("dropdown", Vector2(550, 980), Vector2(300, 40));
    auto* dd = field->GetSceneObject().AddComponent<engine::Dropdown>();
    engine::RectTransform* cap = engine::RectTransform::Create("caption", &field->Rect());
    auto* caption = cap->GetSceneObject().AddComponent<engine::Text>();
    caption->raycastTarget = false;
    dd->captionText = engine::Ref<engine::Text>(caption);
    dd->options = {"low", "medium", "high"};
    dd->RefreshShownValue();
    EXPECT_EQ(caption->text, "low");
    int chosen = -1;
    dd->onValueChanged = [&](int v) { chosen = v; };

    Tap(Vector2(550, 980));
    ASSERT_TRUE(dd->IsExpanded());
    // Rows of 40 hang below: "high" is the third, centred 100 units below the control's bottom.
    Tap(Vector2(550, 960 - 100));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->Value(), 2);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->text, "high");

    // A press outside an open list only closes it.
    Tap(Vector2(550, 980));
    ASSERT_TRUE(dd->IsExpanded());
    Tap(Vector2(100, 100));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_TRUE(toggle->IsOn());
    dd->SetValue(7);
    EXPECT_EQ(dd->Value(), 2);
}

// A handler that throws is logged like any callback and leaves no pointer stuck down.
struct Faulty : engine::Component, engine::PointerDownHandler, engine::PointerUpHandler {
    int downs = 0;
    void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
    void OnPointerUp(const engine::PointerEventData&) override { throw std::runtime_error("button broke"); }
};

TEST_F(Routing, AThrowingHandlerIsLoggedAndReleasesThePress) {
    engine::Image* button = ImageAt("button", Vector2(500, 500), Vector2(200, 200));
    auto* faulty = button->GetSceneObject().AddComponent<Faulty>();
    Tap(Vector2(500, 500));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "button broke"));
    EXPECT_EQ(engine::EventSystem::PressedObject(), nullptr);
    Tap(Vector2(500, 500));
    EXPECT_EQ(faulty->downs, 2);
}

TEST_F(Routing, CanvasListsStayValidWhenCanvasesComeDuringAnIteration) {
    std::vector<engine::Canvas*> seen;
    for (engine::Canvas* c : engine::Canvas::All()) {
        seen.push_back(c);
        // More canvases and a nested listing while the outer one is walked.
        for (int i = 0; i < 40; ++i)
            engine::RectTransform::Create("More")->GetSceneObject().AddComponent<engine::Canvas>();
        EXPECT_EQ(engine::Canvas::All().size(), 41u);
    }
    EXPECT_EQ(seen, (std::vector<engine::Canvas*>{canvas}));
}

} // namespace
