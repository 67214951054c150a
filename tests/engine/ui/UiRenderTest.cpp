/*
 * Builds a canvas with a panel, a sprite image, a half-filled bar and a text, adds a rotated GUI
 * label, renders one frame and probes pixels to see that each lands where it should. The fixture
 * supplies the window and the picture, Box places canvas elements and Solid makes the textures.
 * The whole scene has to stand before the frame is rendered, since the checks look only at the
 * stored pixels. Probes count y from the bottom and GUI rectangles from the top, hence the 240 - y
 * conversions.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Gui.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RenderFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

std::shared_ptr<engine::Texture> Solid(const Color& c, int size = 4) {
    auto t = engine::Texture::Create(size, size);
    t->SetPixels(std::vector<Color>(static_cast<std::size_t>(size * size), c));
    t->Apply();
    return t;
}

// A GUI label with a yellow background, turned a quarter clockwise about its top-left corner.
struct RotatedLabel : engine::Behaviour {
    engine::GuiStyle style;
    void OnGui() override {
        // The turn has to be set before the label is drawn. In top-down coordinates it takes an
        // offset (dx, dy) from the pivot to (-dy, dx), so the far corner (280, 56) lands on (184,
        // 120).
        engine::Gui::RotateAroundPivot(90, Vector2(200, 40));
        engine::Gui::Label(engine::Rect(200, 40, 80, 16), "", style);
    }
};

class UiRender : public support::RenderFixture {
protected:
    UiRender() : support::RenderFixture(320, 240) {}

    // The pivot equals the anchor, so pos is the gap between a corner of the parent and the same
    // corner of the box. For the text below, the panel's top-right (160, 120) plus (-10, -10)
    // gives (150, 110).
    RectTransform* Box(const char* name, RectTransform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(anchor);
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }
    bool Is(int x, int y, int r, int g, int b) const {
        auto p = Pixel(x, y);
        // A channel may be off by at most 39: an expected blue of 102 accepts 63 to 141, so black
        // still fails.
        const int tol = 40;
        return std::abs(p[0] - r) < tol && std::abs(p[1] - g) < tol && std::abs(p[2] - b) < tol;
    }
};

TEST_F(UiRender, PanelImageBarTextAndRotatedLabelAppearWhereExpected) {
    if (!window) GTEST_SKIP() << "no offscreen GL";
    RectTransform* root = RectTransform::Create("Canvas");
    auto* canvas = root->GetSceneObject().AddComponent<engine::Canvas>();
    canvas->referenceResolution = Vector2(320, 240);

    // Grey panel, lower-left corner (20, 20), 140 x 100.
    RectTransform* panel = Box("panel", root, Vector2(0, 0), Vector2(20, 20), Vector2(140, 100));
    panel->GetSceneObject().AddComponent<engine::Image>()->color = Color(0.5f, 0.5f, 0.5f, 1);
    // A red sprite in its top-left: x 30..70, y 80..110.
    auto* picture = Box("picture", panel, Vector2(0, 1), Vector2(10, -10), Vector2(40, 30))
                        ->GetSceneObject()
                        .AddComponent<engine::Image>();
    picture->sprite = engine::Sprite::Create(Solid(Color::Red()), engine::Vector4(0, 0, 4, 4));
    // A bar along its bottom, x 30..150, y 30..46, filled half in green.
    RectTransform* bar = Box("bar", panel, Vector2(0, 0), Vector2(10, 10), Vector2(120, 16));
    bar->GetSceneObject().AddComponent<engine::Image>()->color = Color(0, 0, 0.4f, 1);
    RectTransform* fillRect = RectTransform::Create("fill", bar);
    // Stretched anchors with a zero size delta give the fill the bar's own size, so half of x
    // 30..150 ends at x = 90; the probes at 85 and 95 sit on either side of that edge.
    fillRect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    fillRect->SetSizeDelta(Vector2(0, 0));
    auto* fill = fillRect->GetSceneObject().AddComponent<engine::Image>();
    fill->color = Color::Green();
    fill->type = engine::Image::Type::Filled;
    fill->SetFillAmount(0.5f);
    // A white text in its top-right: x 80..150, y 70..110.
    auto* text = Box("text", panel, Vector2(1, 1), Vector2(-10, -10), Vector2(70, 40))
                     ->GetSceneObject()
                     .AddComponent<engine::Text>();
    text->text = "<b>Hi</b>";
    text->fontSize = 32;
    text->color = Color::White();
    text->alignment = engine::TextAnchor::MiddleCenter;

    auto* label = engine::SceneObject::Create("label")->AddComponent<RotatedLabel>();
    label->style.background = Solid(Color::Yellow(), 1);

    Frame();
    ASSERT_FALSE(pixels.empty());

    EXPECT_TRUE(Is(100, 60, 128, 128, 128)) << "panel";
    EXPECT_TRUE(Is(10, 10, 0, 0, 0)) << "outside the panel";
    EXPECT_TRUE(Is(50, 95, 255, 0, 0)) << "sprite image";
    EXPECT_TRUE(Is(40, 38, 0, 255, 0)) << "filled half of the bar";
    EXPECT_TRUE(Is(85, 38, 0, 255, 0)) << "filled half of the bar";
    EXPECT_TRUE(Is(95, 38, 0, 0, 102)) << "empty half of the bar";
    EXPECT_TRUE(Is(145, 38, 0, 0, 102)) << "empty half of the bar";

    // The scan stays inside the panel and right of the sprite, so only glyphs should exceed 220
    // over the grey of 128.
    int bright = 0, brightOutside = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 70; x < 160; ++x) {
            const bool inside = x >= 80 && x < 150 && y >= 70 && y < 110;
            if (Luminance(x, y) > 220) ++(inside ? bright : brightOutside);
        }
    EXPECT_GT(bright, 60) << "text glyphs";
    EXPECT_EQ(brightOutside, 0);

    // Label rectangle x 200..280, y 40..56 (top-down), turned clockwise about (200, 40):
    // now x 184..200, y 40..120 top-down, that is y 120..200 bottom-up.
    EXPECT_TRUE(Is(192, 240 - 80, 255, 255, 0)) << "rotated label";
    EXPECT_TRUE(Is(192, 240 - 115, 255, 255, 0)) << "rotated label";
    EXPECT_FALSE(Is(240, 240 - 48, 255, 255, 0)) << "where the label would be unrotated";
    // Counter-clockwise, the label would cover x 200..216 and y -40..40 top-down, which holds this
    // probe at y 20.
    EXPECT_FALSE(Is(208, 240 - 20, 255, 255, 0)) << "where a counter-clockwise turn would put it";
}

} // namespace
