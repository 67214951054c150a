/*
 * Checks how a FlexibleUIType copies colours and fonts from a shared style asset to the image,
 * text or shadow on its own object. Styled prepares an object with all three parts and activates
 * it last, so the style is applied with the fields already set. Each test then looks at the part
 * that should change and often at one that should not. The unstyled starting values differ from
 * the asset's colours, so an untouched part can be told from a styled one.
 */
#include "game/ui/FlexibleUIType.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using UIType = FlexibleUIType::UIType;

class FlexibleUITypeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        font = engine::Font::Default();
        skin = std::make_shared<FlexibleUIData>();
        // Three different colours, and a font list whose second entry is null, let a check tell
        // which index was used.
        skin->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
        skin->fonts = {font, nullptr};
    }
    // An object with an image, a text and a shadow, styled as given at its creation.
    engine::SceneObject* Styled(UIType type, int colorIdx, int fontIdx = 0, bool keepAlpha = false,
                                std::shared_ptr<FlexibleUIData> data = {}) {
        auto* obj = engine::SceneObject::Create("Styled");
        obj->SetActive(false); // the style applies at creation, once the fields are set
        obj->AddComponent<engine::Image>()->color = Color(1, 1, 1, 1);
        auto* t = obj->AddComponent<engine::Text>();
        // The alpha of 0.3 is there for the case that keeps the old alpha; the asset's colours all
        // have 1.
        t->color = Color(0.5f, 0.5f, 0.5f, 0.3f);
        obj->AddComponent<engine::Shadow>();
        auto* s = obj->AddComponent<FlexibleUIType>();
        // An empty argument falls back to the common asset.
        s->skinData = data ? data : skin;
        s->type = type;
        s->colorIdx = colorIdx;
        s->fontIdx = fontIdx;
        s->isAplha = keepAlpha;
        obj->SetActive(true);
        return obj;
    }
    std::shared_ptr<engine::Font> font;
    std::shared_ptr<FlexibleUIData> skin;
};

TEST_F(FlexibleUITypeTest, EachTypeStylesItsOwnPart) {
    auto* image = Styled(UIType::Image, 2);
    EXPECT_EQ(image->GetComponent<engine::Image>()->color, Color(0, 0, 1, 1));
    // The text still has no font, so the image type left it alone.
    EXPECT_EQ(image->GetComponent<engine::Text>()->font, nullptr);

    auto* text = Styled(UIType::Text, 1);
    EXPECT_EQ(text->GetComponent<engine::Text>()->color, Color(0, 1, 0, 1));
    EXPECT_EQ(text->GetComponent<engine::Text>()->font, font);
    EXPECT_EQ(text->GetComponent<engine::Image>()->color, Color(1, 1, 1, 1));

    // Red, green and blue come from entry 1, while the alpha stays the text's own. The text styled
    // above, without the flag, took the alpha of 1 from the asset.
    auto* colorOnly = Styled(UIType::TextColor, 1, 0, true);
    EXPECT_EQ(colorOnly->GetComponent<engine::Text>()->color, Color(0, 1, 0, 0.3f)); // keeps 0.3
    EXPECT_EQ(colorOnly->GetComponent<engine::Text>()->font, nullptr);

    // A colour index is given too, but this type must ignore it.
    auto* fontOnly = Styled(UIType::TextFont, 1);
    EXPECT_EQ(fontOnly->GetComponent<engine::Text>()->font, font);
    EXPECT_EQ(fontOnly->GetComponent<engine::Text>()->color, Color(0.5f, 0.5f, 0.5f, 0.3f));

    auto* shadow = Styled(UIType::Shadow, 0);
    EXPECT_EQ(shadow->GetComponent<engine::Shadow>()->effectColor, Color(1, 0, 0, 1));
}

TEST_F(FlexibleUITypeTest, IndexesBeyondTheListsUseTheFirstEntry) {
    // Index 7 of three colours and 5 of two fonts separate the possible rules: clamping to the
    // last entry would give blue and no font, and wrapping round would give green and no font.
    auto* obj = Styled(UIType::Text, 7, 5);
    EXPECT_EQ(obj->GetComponent<engine::Text>()->color, Color(1, 0, 0, 1));
    EXPECT_EQ(obj->GetComponent<engine::Text>()->font, font);
}

TEST_F(FlexibleUITypeTest, NothingChangesWithoutAUsableStyle) {
    // The variants are copies, so changing them leaves the common asset intact for the last case.
    auto off = std::make_shared<FlexibleUIData>(*skin);
    off->isUpdate = false;
    auto noColors = std::make_shared<FlexibleUIData>(*skin);
    noColors->colors.clear();
    auto noFonts = std::make_shared<FlexibleUIData>(*skin);
    noFonts->fonts.clear();
    struct Case {
        std::shared_ptr<FlexibleUIData> data;
        // Empty fonts block even an image, which uses none. An index of -1 leaves the colour
        // alone, unlike one that is too large, which falls back to the first entry.
        int colorIdx;
    } cases[] = {{off, 1}, {noColors, 0}, {noFonts, 0}, {skin, -1}};
    for (const Case& c : cases) {
        auto* obj = Styled(UIType::Image, c.colorIdx, 0, false, c.data);
        EXPECT_EQ(obj->GetComponent<engine::Image>()->color, Color(1, 1, 1, 1));
    }
    auto* bare = engine::SceneObject::Create("Bare");
    bare->AddComponent<engine::Image>()->color = Color(1, 1, 1, 1);
    // The object is already active, so the style step meets the missing asset right away and must
    // leave the image white.
    bare->AddComponent<FlexibleUIType>(); // no asset
    EXPECT_EQ(bare->GetComponent<engine::Image>()->color, Color(1, 1, 1, 1));
}

} // namespace
