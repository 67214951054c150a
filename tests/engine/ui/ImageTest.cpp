#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Vector2;

namespace {

// The screen box (pixels, y down) covered by the frame's 2D vertices from `first` on.
struct Box {
    float x0, y0, x1, y1;
};
Box Bounds(std::size_t firstVertex = 0, std::size_t count = 1u << 30) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    const engine::Batcher2D& batcher = engine::Batcher2D::Screen();
    std::size_t k = 0;
    for (std::size_t i = 0; i < batcher.Count(); ++i)
        for (const engine::Vertex2D& v : batcher.At(i).vertices) {
            if (k >= firstVertex && k < firstVertex + count) {
                b.x0 = std::min(b.x0, v.x), b.y0 = std::min(b.y0, v.y);
                b.x1 = std::max(b.x1, v.x), b.y1 = std::max(b.y1, v.y);
            }
            ++k;
        }
    return b;
}

void ExpectBox(const Box& b, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(b.x0, x0, 0.01f);
    EXPECT_NEAR(b.y0, y0, 0.01f);
    EXPECT_NEAR(b.x1, x1, 0.01f);
    EXPECT_NEAR(b.y1, y1, 0.01f);
}

using ImageDraw = uitest::UiFixture;

TEST_F(ImageDraw, FilledImagesCoverTheirFillAmountOfTheWidth) {
    // 200 x 100 centred at (300, 300) y up: x 200..400, y 1570..1670 from the top.
    engine::Image* bar = ImageAt("bar", Vector2(300, 300), Vector2(200, 100));
    bar->type = engine::Image::Type::Filled;
    struct Case {
        float amount;
        engine::Image::FillOrigin origin;
        float x0, x1;
    };
    const Case cases[] = {
        {1, engine::Image::FillOrigin::Left, 200, 400},
        {0.5f, engine::Image::FillOrigin::Left, 200, 300},
        {0.25f, engine::Image::FillOrigin::Right, 350, 400},
        {1.5f, engine::Image::FillOrigin::Left, 200, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        bar->SetFillAmount(c.amount);
        bar->fillOrigin = c.origin;
        Step();
        EXPECT_EQ(engine::Batcher2D::Screen().VertexCount(), 6u);
        ExpectBox(Bounds(), c.x0, 1570, c.x1, 1670);
        // The texture is cut with the quad: u runs to the fill amount.
        float umax = 0, umin = 1;
        for (const auto& v : engine::Batcher2D::Screen().At(0).vertices)
            umax = std::max(umax, v.u), umin = std::min(umin, v.u);
        EXPECT_NEAR(umax - umin, std::min(c.amount, 1.0f), 1e-5f);
    }
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    bar->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
    Step();
    EXPECT_EQ(engine::Batcher2D::Screen().VertexCount(), 0u);
}

TEST_F(ImageDraw, HierarchyOrderShadowsAndTint) {
    engine::Image* back = ImageAt("back", Vector2(540, 960), Vector2(1080, 1920));
    back->color = engine::Color(0, 0, 1, 1);
    engine::Image* front = ImageAt("front", Vector2(100, 100), Vector2(50, 50));
    front->color = engine::Color(1, 0, 0, 0.5f);
    auto* shadow = front->GetSceneObject().AddComponent<engine::Shadow>();
    shadow->effectDistance = Vector2(4, -4);
    Step();
    // Back first, then the shadow, then the front; all white-textured quads in one batch.
    const engine::Batcher2D& b = engine::Batcher2D::Screen();
    ASSERT_EQ(b.Count(), 1u);
    ASSERT_EQ(b.VertexCount(), 18u);
    EXPECT_FLOAT_EQ(b.At(0).vertices[0].color.b, 1);
    ExpectBox(Bounds(6, 6), 79, 1799, 129, 1849);           // 4 right and 4 down
    EXPECT_NEAR(b.At(0).vertices[6].color.a, 0.25f, 1e-6f); // shadow alpha x graphic alpha
    ExpectBox(Bounds(12, 6), 75, 1795, 125, 1845);
    EXPECT_FLOAT_EQ(b.At(0).vertices[12].color.r, 1);

    // Reordering siblings reorders drawing; a rotated element is drawn rotated.
    shadow->SetEnabled(false);
    back->GetTransform().SetAsLastSibling();
    front->GetTransform().SetLocalEulerAngles(engine::Vector3(0, 0, 90));
    front->Rect().SetSizeDelta(Vector2(100, 20));
    Step();
    ASSERT_EQ(b.VertexCount(), 12u);
    ExpectBox(Bounds(0, 6), 90, 1770, 110, 1870); // turned on its side around (100, 100)
    EXPECT_FLOAT_EQ(b.At(0).vertices[6].color.b, 1);
}

TEST_F(ImageDraw, SlicedImagesKeepTheirBorders) {
    // A 30 x 30 picture with a 10-pixel border, sliced over 200 x 100 (x 200..400 across).
    auto tex = engine::Texture::Create(30, 30);
    engine::Image* panel = ImageAt("panel", Vector2(300, 300), Vector2(200, 100));
    panel->sprite = engine::Sprite::Create(tex, engine::Vector4(0, 0, 30, 30), Vector2(0.5f, 0.5f), 100,
                                           engine::Vector4(10, 10, 10, 10));
    panel->type = engine::Image::Type::Sliced;
    Step();
    const engine::Batcher2D& b = engine::Batcher2D::Screen();
    ASSERT_EQ(b.VertexCount(), 9u * 6u);
    ExpectBox(Bounds(0, 6), 200, 1660, 210, 1670);  // bottom-left corner piece: 10 x 10
    ExpectBox(Bounds(24, 6), 210, 1580, 390, 1660); // the stretched middle
    float u0 = 1, u1 = 0;
    for (std::size_t i = 0; i < 6; ++i)
        u0 = std::min(u0, b.At(0).vertices[i].u), u1 = std::max(u1, b.At(0).vertices[i].u);
    EXPECT_NEAR(u1 - u0, 10.0f / 30.0f, 1e-5f);
    // Smaller than its borders: they shrink in proportion.
    panel->Rect().SetSizeDelta(Vector2(10, 100));
    Step();
    ExpectBox(Bounds(0, 6), 295, 1660, 300, 1670);
    // Simple ignores the border.
    panel->type = engine::Image::Type::Simple;
    Step();
    EXPECT_EQ(b.VertexCount(), 6u);
}

TEST_F(ImageDraw, TextsKeepTheirCanvasSizeAtAnyScale) {
    engine::RectTransform* rt =
        Element("text", nullptr, Vector2(0, 0), Vector2(0, 0), Vector2(100, 100), Vector2(400, 100));
    auto* text = rt->GetSceneObject().AddComponent<engine::Text>();
    text->text = "Score 12";
    text->fontSize = 30;
    Step();
    const Box one = Bounds();
    // Twice the reference resolution: glyphs drawn from a 60-pixel atlas at twice the size.
    engine::Screen::SetSize(2160, 3840);
    Step();
    const Box two = Bounds();
    EXPECT_NEAR(two.x0, 2 * one.x0, 2.5f);
    EXPECT_NEAR(two.x1 - two.x0, 2 * (one.x1 - one.x0), 3.0f);
    EXPECT_NEAR(two.y1 - two.y0, 2 * (one.y1 - one.y0), 3.0f);
    EXPECT_NEAR(text->PreferredWidth(), (one.x1 - one.x0), 6.0f); // canvas units, not pixels
    // Wrapping at the rectangle's width: two lines.
    rt->SetSizeDelta(Vector2(text->PreferredWidth() * 0.7f, 100));
    const float oneLine = text->PreferredHeight();
    Step();
    const Box wrapped = Bounds();
    EXPECT_GT(wrapped.y1 - wrapped.y0, 2 * oneLine * 0.8f);
}

TEST_F(ImageDraw, TextColoursFadeWithTheTextAndShadowsAreOneColour) {
    engine::RectTransform* rt =
        Element("text", nullptr, Vector2(0, 0), Vector2(0, 0), Vector2(100, 100), Vector2(400, 100));
    auto* text = rt->GetSceneObject().AddComponent<engine::Text>();
    text->text = "<color=#ff0000>a</color>b";
    text->fontSize = 30;
    text->color = engine::Color(0, 0, 1, 0.5f);
    Step();
    const auto& v = engine::Batcher2D::Screen().At(0).vertices;
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[0].color.r, 1);    // the markup colour ...
    EXPECT_FLOAT_EQ(v[0].color.a, 0.5f); // ... with the text's alpha
    EXPECT_FLOAT_EQ(v[6].color.b, 1);
    EXPECT_FLOAT_EQ(v[6].color.a, 0.5f);
    auto* shadow = rt->GetSceneObject().AddComponent<engine::Shadow>();
    shadow->effectColor = engine::Color(0, 0, 0, 1);
    Step();
    const auto& w = engine::Batcher2D::Screen().At(0).vertices;
    ASSERT_EQ(w.size(), 24u);
    EXPECT_FLOAT_EQ(w[0].color.r, 0);
    EXPECT_FLOAT_EQ(w[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(w[12].color.r, 1);
}

} // namespace
