/*
 * Checks that UIChange fades, recolours and changes the font of a group of images, texts and 3D
 * texts. Alpha() records the elements with their opacities, and from then on a frame writes
 * recorded opacity times the master alpha. The fading tests therefore call Alpha() first, set the
 * field and run a frame, while Color() and Font() act at once and are called here without a
 * recording.
 */
#include "game/ui/UIChange.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Text3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

class UIChangeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        group = engine::SceneObject::Create("Group");
        img = group->AddComponent<engine::Image>();
        img->color = Color(1, 1, 1, 0.5f);
        text = engine::SceneObject::Create("Label", &group->GetTransform())->AddComponent<engine::Text>();
        text->color = Color(0.2f, 0.2f, 0.2f, 1);
        world = engine::SceneObject::Create("World", &group->GetTransform())->AddComponent<engine::Text3D>();
        world->SetColor(Color(1, 1, 1, 0.8f));
        auto* hidden = engine::SceneObject::Create("Hidden", &group->GetTransform());
        hiddenImg = hidden->AddComponent<engine::Image>();
        // Made inactive before a test calls Alpha(), so the recording has an element to leave out.
        hidden->SetActive(false);
        change = group->AddComponent<UIChange>();
    }
    engine::SceneObject* group = nullptr;
    engine::Image* img = nullptr;
    engine::Image* hiddenImg = nullptr;
    engine::Text* text = nullptr;
    engine::Text3D* world = nullptr;
    UIChange* change = nullptr;
};

TEST_F(UIChangeTest, TheMasterOpacityScalesEachRecordedOpacity) {
    change->Alpha();
    ASSERT_EQ(change->imgLis.size(), change->imgALis.size());
    EXPECT_EQ(change->txtLis.size(), 1u);
    EXPECT_EQ(change->tmpLis.size(), 1u);
    for (const auto& i : change->imgLis) EXPECT_NE(i.Get(), hiddenImg); // inactive ones are not recorded

    change->alpha = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(img->color.a, 0.25f);
    EXPECT_FLOAT_EQ(text->color.a, 0.5f);
    EXPECT_FLOAT_EQ(text->color.r, 0.2f); // the colour itself stays
    EXPECT_FLOAT_EQ(world->GetColor().a, 0.4f);

    struct Case {
        float set, stored;
    } cases[] = {{1.5f, 1}, {-0.2f, 0}, {1, 1}};
    // The master is clamped to 0..1 and stored back. The product uses the recorded opacity, not
    // the current one, so after the step to 0 the last case can still bring the image back to 0.5.
    for (const Case& c : cases) {
        change->alpha = c.set;
        Frame();
        EXPECT_EQ(change->alpha, c.stored);
        EXPECT_FLOAT_EQ(img->color.a, 0.5f * c.stored);
        EXPECT_FLOAT_EQ(text->color.a, c.stored);
    }
}

TEST_F(UIChangeTest, RecordingAgainReplacesTheGroupAndGoneElementsAreSkipped) {
    change->Alpha();
    const std::size_t images = change->imgLis.size();
    change->Alpha();
    EXPECT_EQ(change->imgLis.size(), images);
    EXPECT_EQ(change->imgALis.size(), images);
    // The recording was made with this text in it; the next frame must pass over the entry and go
    // on scaling the image.
    engine::Object::DestroyImmediate(&text->GetSceneObject());
    change->alpha = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(img->color.a, 0.25f);
}

TEST_F(UIChangeTest, ColorReplacesOnlyTheMatchingColourAndFontSetsEveryText) {
    // SetUp gave these two other alphas, so both are set to the exact colour searched for; the
    // grey label stays as the one that must not match.
    img->color = Color(1, 1, 1, 1);
    world->SetColor(Color(1, 1, 1, 1));
    change->color = Color(1, 1, 1, 1);
    change->color2 = Color(1, 0, 0, 1);
    change->Color();
    EXPECT_EQ(img->color, Color(1, 0, 0, 1));
    EXPECT_EQ(world->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(text->color, Color(0.2f, 0.2f, 0.2f, 1));

    auto font = engine::Font::Default();
    change->font = font;
    change->tmpFont = font;
    change->Font();
    EXPECT_EQ(text->font, font);
    EXPECT_EQ(world->GetFont(), font);
}

} // namespace
