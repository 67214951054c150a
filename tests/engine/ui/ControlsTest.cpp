#include "UiFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using engine::KeyCode;
using engine::RectTransform;
using engine::Vector2;

namespace {

using Controls = uitest::UiFixture;

TEST_F(Controls, SliderFollowsTheDragAndClampsAtTheEnds) {
    // Track from x 100 to 500 (centre 300), y 190..210.
    engine::Image* track = ImageAt("slider", Vector2(300, 200), Vector2(400, 20));
    auto* slider = track->GetSceneObject().AddComponent<engine::Slider>();
    RectTransform* area = RectTransform::Create("area", &track->Rect());
    area->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    area->SetSizeDelta(Vector2(0, 0));
    RectTransform* handle = RectTransform::Create("handle", area);
    handle->SetSizeDelta(Vector2(20, 0));
    RectTransform* fill = RectTransform::Create("fill", area);
    fill->SetSizeDelta(Vector2(0, 0));
    slider->handleRect = engine::Ref<RectTransform>(handle);
    slider->fillRect = engine::Ref<RectTransform>(fill);
    slider->minValue = 10;
    slider->maxValue = 20;
    std::vector<float> changes;
    slider->onValueChanged = [&](float v) { changes.push_back(v); };

    // x 200 is 100 of the track's 400 units, a quarter of the way: 10 + 0.25 x 10 = 12.5.
    Press(Vector2(200, 200));
    EXPECT_NEAR(slider->Value(), 12.5f, 1e-4f);
    Move(Vector2(400, 260)); // off the track vertically still drags
    EXPECT_NEAR(slider->Value(), 17.5f, 1e-4f);
    Move(Vector2(900, 200));
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    // The handle's centre, not its edge, reaches the end of the track, so half of its 20 units
    // hangs over.
    EXPECT_NEAR(handle->GetTransform().Position().x, 500, 0.01f);
    EXPECT_NEAR(fill->WorldCorners()[2].x, 500, 0.01f);
    Move(Vector2(-300, 200));
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_NEAR(fill->Size().x, 0, 0.01f);
    Release(Vector2(-300, 200));
    Move(Vector2(300, 200)); // released: no more drag
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // Exactly four calls: neither the release nor the move after it reports a value again.
    EXPECT_EQ(changes, (std::vector<float>{12.5f, 17.5f, 20, 10}));

    slider->wholeNumbers = true;
    // Whole numbers round to the nearest, so 13.6 gives 14, and the range still applies, so 99
    // below gives 20.
    slider->SetValue(13.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 14);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    EXPECT_NEAR(slider->NormalizedValue(), 1, 1e-6f);
}

class Field : public uitest::UiFixture {
protected:
    // The field spans x 300..700 and y 970..1030; the taps and the caret check below depend on
    // these numbers.
    Field() {
        engine::Image* bg = ImageAt("field", Vector2(500, 1000), Vector2(400, 60));
        input = bg->GetSceneObject().AddComponent<engine::InputField>();
        RectTransform* label = RectTransform::Create("text", &bg->Rect());
        text = label->GetSceneObject().AddComponent<engine::Text>();
        // Keeps the label out of raycasts, so a tap lands on the field's own image.
        text->raycastTarget = false;
        input->textComponent = engine::Ref<engine::Text>(text);
        input->onEndEdit = [this](const std::string& s) { ended.push_back(s); };
    }
    // Fed text is only queued until a frame runs, so the step is needed before reading any result.
    void Type(const char* utf8) {
        engine::Input::FeedText(utf8);
        Step();
    }
    engine::InputField* input = nullptr;
    engine::Text* text = nullptr;
    std::vector<std::string> ended;
};

TEST_F(Field, EditsFromTypedTextAndEndsOnReturn) {
    input->SetText("Player");
    Type("x"); // not focused: ignored
    EXPECT_EQ(input->GetText(), "Player");
    Tap(Vector2(500, 1000));
    ASSERT_TRUE(input->IsFocused());
    // Six backspaces remove the six letters of Player before the new name goes in; one fed string
    // is applied character by character.
    Type("\b\b\b\b\b\bAnna");
    EXPECT_EQ(input->GetText(), "Anna");
    EXPECT_EQ(text->text, "Anna");
    Type("\xC3\xA9"); // é: one character
    EXPECT_EQ(input->GetText(), "Anna\xC3\xA9");
    // The caret steps back over the two-byte é as one character, so the next backspace removes the
    // a before it and leaves the caret at 3.
    engine::Input::FeedKeyDown(engine::KeyCode::LeftArrow);
    Step();
    engine::Input::FeedKeyUp(engine::KeyCode::LeftArrow);
    Type("\b");
    EXPECT_EQ(input->GetText(), "Ann\xC3\xA9");
    EXPECT_EQ(input->CaretPosition(), 3);
    EXPECT_EQ(text->Caret(), 3); // the text shows the caret while focused
    EXPECT_TRUE(ended.empty());
    // Return ends the edit, and the rest of the same fed string is dropped.
    Type("\nignored");
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann\xC3\xA9"}));
    EXPECT_EQ(input->GetText(), "Ann\xC3\xA9");
    EXPECT_EQ(text->Caret(), -1);
}

TEST_F(Field, TheCaretIsDrawnOnlyWhileFocused) {
    input->SetText("ab");
    Step();
    const std::size_t unfocused = engine::Batcher2D::Screen().VertexCount();
    Tap(Vector2(500, 1000));
    ASSERT_TRUE(input->IsFocused());
    const engine::Batcher2D& b = engine::Batcher2D::Screen();
    // Six vertices are one quad, the caret; gaining focus must draw nothing else.
    EXPECT_EQ(b.VertexCount(), unfocused + 6);
    // The caret is the last quad: after the "b", inside the field.
    const auto& caret = b.At(b.Count() - 1).vertices;
    // The caret has a batch of its own, so the glyphs are one batch earlier. Their largest x is
    // the right edge of the b.
    const auto& glyphs = b.At(b.Count() - 2).vertices;
    float glyphRight = 0;
    for (const auto& v : glyphs) glyphRight = std::max(glyphRight, v.x);
    EXPECT_GE(caret.front().x, glyphRight - 1);
    EXPECT_LT(caret.front().x, 700);
}

// What a game script reading keys sees in its update, one frame after another: "+Q" went down,
// "=Q" held, "-Q" went up, "any" some key went down, "axis" the W/S axis moved.
struct KeyProbe : engine::Behaviour {
    std::vector<std::string> frames;
    void Update() override {
        using engine::Input;
        std::string f;
        for (KeyCode k : {KeyCode::Q, KeyCode::W, KeyCode::Alpha1, KeyCode::Space, KeyCode::Backspace,
                          KeyCode::Return, KeyCode::Escape}) {
            const std::string name = std::to_string(int(k));
            if (Input::GetKeyDown(k)) f += "+" + name;
            if (Input::GetKey(k)) f += "=" + name;
            if (Input::GetKeyUp(k)) f += "-" + name;
        }
        if (Input::AnyKeyDown()) f += " any";
        if (Input::AnyKey()) f += " held";
        if (Input::GetAxis("Vertical") != 0) f += " axis";
        frames.push_back(f);
    }
};

TEST_F(Field, KeysThatTypeReachOnlyTheFocusedField) {
    auto* probe = engine::SceneObject::Create("Game")->AddComponent<KeyProbe>();
    Tap(Vector2(500, 1000));
    ASSERT_TRUE(input->IsFocused());
    // Each key pressed, held and released while typing: the field gets the text, the game none
    // of the key.
    const std::pair<KeyCode, const char*> keys[] = {
        {KeyCode::Q, "q"},        {KeyCode::W, "w"}, {KeyCode::Alpha1, "1"},
        {KeyCode::Space, " "},    {KeyCode::Q, "Q"}, // with shift, still the Q key
        {KeyCode::Backspace, ""},                    // types '\b' itself, the repeat once more
    };
    for (auto [key, typed] : keys) {
        probe->frames.clear();
        engine::Input::FeedKeyDown(key);
        engine::Input::FeedText(typed);
        Step();
        engine::Input::FeedKeyDown(key, true); // held long enough to repeat
        Step();
        engine::Input::FeedKeyUp(key);
        Step();
        EXPECT_EQ(probe->frames, (std::vector<std::string>{"", "", ""})) << int(key);
    }
    EXPECT_EQ(input->GetText(), "qw1");

    // W pressed while typing and still held after Return ended the edit stays the field's until
    // released.
    probe->frames.clear();
    engine::Input::FeedKeyDown(KeyCode::W);
    engine::Input::FeedText("w");
    Step();
    engine::Input::FeedKeyDown(KeyCode::Return);
    Step();
    EXPECT_FALSE(input->IsFocused());
    engine::Input::FeedKeyUp(KeyCode::Return);
    engine::Input::FeedKeyUp(KeyCode::W);
    Step();
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(ended, (std::vector<std::string>{"qw1w"}));

    // Without a focused field every key reaches the game again.
    probe->frames.clear();
    engine::Input::FeedKeyDown(KeyCode::W);
    engine::Input::FeedText("w");
    Step();
    engine::Input::FeedKeyUp(KeyCode::W);
    Step();
    const std::string w = std::to_string(int(KeyCode::W));
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"+" + w + "=" + w + " any held axis", "-" + w}));
    EXPECT_EQ(input->GetText(), "qw1w");
}

TEST_F(Field, LimitContentTypeAndFocusLossElsewhere) {
    input->characterLimit = 3;
    input->contentType = engine::InputField::ContentType::IntegerNumber;
    Tap(Vector2(500, 1000));
    // The minus sign and 1 are accepted, the a is refused without using up the limit, and 2 is the
    // third and last character that fits.
    Type("-1a2345");
    EXPECT_EQ(input->GetText(), "-12");
    Tap(Vector2(50, 50)); // a press elsewhere ends the edit
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-12"}));
    // The limit holds for text set from code as well as for typed text.
    input->SetText("123456");
    EXPECT_EQ(input->GetText(), "123");
}

} // namespace
