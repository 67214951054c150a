/*
 * Checks the immediate-mode GUI: its matrix and tint, label placement, and the text layout beneath
 * them. Drawing happens only inside the OnGui pass, so the GuiPass tests hand a lambda to a
 * Painter, step a frame, and then read the vertices left in the screen batcher. Vertex counts
 * taken between two draws tell which vertices came from which call. Matrix and tint are static
 * state, so tests that touch them outside a pass reset them. The TextLayout tests use the
 * generator directly, without an engine.
 */
#include "engine/gui/Gui.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/TextGenerator.h"
#include "engine/math/NearExpect.h"
#include "engine/render/Batcher2D.h"
#include "engine/text/Font.h"
#include "engine/text/FontAtlas.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using engine::Gui;
using engine::GuiStyle;
using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;

namespace {

// Takes a 2D point through the 4x4 matrix at z = 0 and drops the z that comes out.
Vector2 Apply(const Matrix4x4& m, Vector2 p) {
    Vector3 q = m.MultiplyPoint3x4(Vector3(p.x, p.y, 0));
    return Vector2(q.x, q.y);
}

TEST(GuiMatrix, RotateAroundPivotTurnsClockwiseAndAccumulates) {
    Gui::ResetCallState();
    // y grows downwards: from the right of the pivot a quarter turn clockwise is below it.
    Gui::RotateAroundPivot(90, Vector2(100, 100));
    // The point is (100, 0) from the pivot; a quarter turn makes that (0, 100), so it lands at
    // (100, 200). The pivot itself stays put.
    EXPECT_TRUE(Near(Apply(Gui::GetMatrix(), Vector2(200, 100)), Vector2(100, 200)));
    EXPECT_TRUE(Near(Apply(Gui::GetMatrix(), Vector2(100, 100)), Vector2(100, 100)));
    Gui::RotateAroundPivot(90, Vector2(100, 100)); // accumulates: half a turn
    EXPECT_TRUE(Near(Apply(Gui::GetMatrix(), Vector2(200, 100)), Vector2(0, 100)));
    // Undoes the two quarter turns, so an arbitrary point comes back unchanged.
    Gui::RotateAroundPivot(-180, Vector2(100, 100));
    EXPECT_TRUE(Near(Apply(Gui::GetMatrix(), Vector2(200, 130)), Vector2(200, 130)));

    // The rotation goes in front of what the matrix held: M = T(p) Rz T(-p) M.
    Gui::SetMatrix(Matrix4x4::Translate(Vector3(10, 0, 0)));
    Gui::RotateAroundPivot(90, Vector2(0, 0));
    // The origin is first moved to (10, 0), then turned to (0, 10). In the other order it would
    // stay at (10, 0).
    EXPECT_TRUE(Near(Apply(Gui::GetMatrix(), Vector2(0, 0)), Vector2(0, 10)));
    Gui::RotateAroundPivot(-45, Vector2(0, 0));
    // 90 - 45 leaves 45 degrees, so the 10 is shared equally between x and y, about 7.07 each.
    const float r = 10.0f / std::sqrt(2.0f);
    EXPECT_TRUE(Near(Apply(Gui::GetMatrix(), Vector2(0, 0)), Vector2(r, r)));
    Gui::ResetCallState();
    EXPECT_EQ(Gui::GetMatrix(), Matrix4x4::Identity());
}

// A behaviour whose OnGui runs a test's code.
struct Painter : engine::Behaviour {
    // May be empty. Lambdas here capture a test's locals by reference, so frames must be stepped
    // while those locals exist.
    std::function<void()> draw;
    void OnGui() override {
        if (draw) draw();
    }
};

class GuiPass : public support::EngineFixture {
protected:
    // A fixed size, so that layout does not depend on a real window.
    GuiPass() { engine::Screen::SetSize(800, 600); }
    // The returned painter belongs to the scene; the caller does not delete it.
    Painter* Add(std::function<void()> fn) {
        auto* p = engine::SceneObject::Create("painter")->AddComponent<Painter>();
        p->draw = std::move(fn);
        return p;
    }
    // Vertex bounds of the frame's batches from vertex `first` on.
    static void Bounds(std::size_t first, std::size_t count, float& x0, float& y0, float& x1, float& y1) {
        // Starts as an inside-out box that the first vertex replaces; if no vertex is in range it
        // stays inside out.
        x0 = y0 = 1e9f, x1 = y1 = -1e9f;
        // Counts vertices across all batches, because a range may begin in one batch and end in
        // another.
        std::size_t k = 0;
        const auto& b = engine::Batcher2D::Screen();
        for (std::size_t i = 0; i < b.Count(); ++i)
            for (const auto& v : b.At(i).vertices) {
                if (k >= first && k < first + count)
                    x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x),
                    y1 = std::max(y1, v.y);
                ++k;
            }
    }
};

TEST_F(GuiPass, EveryCallStartsWhiteAndUnrotated) {
    std::vector<engine::Color> tints;
    std::vector<Matrix4x4> matrices;
    auto record = [&] {
        tints.push_back(Gui::GetColor());
        matrices.push_back(Gui::GetMatrix());
    };
    // Records first and then leaves a tint and a rotation behind. Neither the second painter nor
    // this one in the next frame may see them.
    Add([&] {
        record();
        Gui::SetColor(engine::Color(1, 0, 0, 0.5f));
        Gui::RotateAroundPivot(30, Vector2(50, 50));
        Gui::DrawRect(engine::Rect(0, 0, 10, 10), engine::Color::White());
    });
    Add(record);
    Step(2);
    // Two painters, each called once in each of two frames.
    ASSERT_EQ(tints.size(), 4u);
    for (std::size_t i = 0; i < tints.size(); ++i) {
        EXPECT_EQ(tints[i], engine::Color::White()) << i;
        EXPECT_EQ(matrices[i], Matrix4x4::Identity()) << i;
    }
    // The texture was drawn tinted and through the rotation.
    const auto& v = engine::Batcher2D::Screen().At(0).vertices;
    // One rectangle is two triangles of three vertices.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0].color.r, 1);
    EXPECT_FLOAT_EQ(v[0].color.g, 0);
    EXPECT_FLOAT_EQ(v[0].color.a, 0.5f);
    // Builds the same rotation again outside the pass to learn where the corner (0, 0) should have
    // gone, then clears it.
    Gui::RotateAroundPivot(30, Vector2(50, 50));
    const Vector2 corner = Apply(Gui::GetMatrix(), Vector2(0, 0));
    Gui::ResetCallState();
    EXPECT_TRUE(Near(Vector2(v[0].x, v[0].y), corner));
    // Outside the pass nothing is drawn.
    std::size_t before = engine::Batcher2D::Screen().VertexCount();
    Gui::DrawRect(engine::Rect(0, 0, 10, 10), engine::Color::White());
    EXPECT_EQ(engine::Batcher2D::Screen().VertexCount(), before);
}

TEST_F(GuiPass, StylesSizeAndTheFlowingLayout) {
    GuiStyle style;
    style.fontSize = 20;
    style.textColor = engine::Color(0, 1, 0, 1);
    const Vector2 one = style.CalcSize("Wide text here");
    const Vector2 two = style.CalcSize("Wide text here\nand more");
    EXPECT_GT(one.x, 60);
    EXPECT_GT(one.y, 15);
    // The height depends on the number of lines alone, so two lines are twice as high as one.
    EXPECT_NEAR(two.y, 2 * one.y, 1e-3f);
    style.wordWrap = true;
    EXPECT_EQ(style.CalcSize("Wide text here"), one); // never wraps
    // CalcHeight does wrap: at 80 % of the text's width it needs a second line.
    EXPECT_NEAR(style.CalcHeight("Wide text here", one.x * 0.8f), 2 * one.y, 1e-3f);
    // Markup is measured as shown.
    EXPECT_NEAR(style.CalcSize("<b>x</b>").x, style.CalcSize("x").x, 1.5f);
    style.richText = false;
    // With markup off the tags count as text: eight characters against one.
    EXPECT_GT(style.CalcSize("<b>x</b>").x, style.CalcSize("x").x * 3);
    style.richText = true;
    style.wordWrap = false;

    // Vertex counts after each label, written during the pass; they split the frame's vertices
    // between the two.
    std::size_t firstCount = 0, total = 0;
    Add([&] {
        engine::GuiLayout::Label("first", style);
        firstCount = engine::Batcher2D::Screen().VertexCount();
        Gui::SetColor(engine::Color(1, 1, 1, 0.5f));
        engine::GuiLayout::Label("second", style);
        total = engine::Batcher2D::Screen().VertexCount();
    });
    Step();
    ASSERT_GT(firstCount, 0u);
    ASSERT_GT(total, firstCount);
    float x0, y0, x1, y1, a0, b0, a1, b1;
    Bounds(0, firstCount, x0, y0, x1, y1);
    Bounds(firstCount, total - firstCount, a0, b0, a1, b1);
    // The first label must fit in 0 to one line height, the second in the line below; the 0.01 is
    // for rounding.
    const float lineHeight = style.CalcSize("first").y;
    EXPECT_GE(x0, 0);
    EXPECT_LT(x0, 4);
    EXPECT_GE(y0, 0);
    EXPECT_LE(y1, lineHeight + 0.01f);
    EXPECT_GE(b0, lineHeight - 0.01f); // the second label starts below the first
    EXPECT_LE(b1, 2 * lineHeight + 0.01f);
    const auto& v = engine::Batcher2D::Screen().At(0).vertices;
    EXPECT_FLOAT_EQ(v.front().color.g, 1); // style colour x tint
    EXPECT_FLOAT_EQ(v.front().color.r, 0);
    // The last vertex is the second label's, drawn with the tint's alpha of 0.5 times the style's
    // 1.
    EXPECT_FLOAT_EQ(v.back().color.a, 0.5f);
}

TEST_F(GuiPass, LabelsAlignAndOffsetInTheirRectangle) {
    GuiStyle style;
    style.fontSize = 16;
    style.alignment = engine::TextAnchor::MiddleCenter;
    const Vector2 size = style.CalcSize("mid");
    std::size_t n = 0, m = 0;
    Add([&] {
        Gui::Label(engine::Rect(100, 100, 200, 100), "mid", style);
        n = engine::Batcher2D::Screen().VertexCount();
        GuiStyle moved = style;
        moved.contentOffset = Vector2(0, -40);
        Gui::Label(engine::Rect(100, 100, 200, 100), "mid", moved);
        m = engine::Batcher2D::Screen().VertexCount();
    });
    Step();
    float x0, y0, x1, y1, a0, b0, a1, b1;
    Bounds(0, n, x0, y0, x1, y1);
    // The rectangle runs from 100 to 300 across and from 100 to 200 down, so its middle is (200,
    // 150).
    EXPECT_NEAR((x0 + x1) / 2, 200, 3);
    EXPECT_GE(y0, 150 - size.y / 2 - 0.01f);
    EXPECT_LE(y1, 150 + size.y / 2 + 0.01f);
    Bounds(n, m - n, a0, b0, a1, b1);
    // The offset moves the text after it was aligned: 40 up, with x untouched.
    EXPECT_NEAR(b0, y0 - 40, 0.01f);
    EXPECT_NEAR(a0, x0, 0.01f);
}

TEST(TextLayout, WrapsAtBlanksAndBreaksLongWords) {
    engine::TextGenerator gen;
    engine::TextSettings s;
    s.fontSize = 20;
    const float word = gen.Layout("word", s).x;
    const float lh = gen.Layout("word", s).y;
    s.wordWrap = true;
    // Room for two words and the blank between them but not for three, so four words make two
    // lines.
    s.wrapWidth = word * 2.5f;
    EXPECT_EQ(gen.Layout("word word word word", s).y, 2 * lh);
    EXPECT_EQ(gen.LineCount(), 2);
    EXPECT_LE(gen.Size().x, s.wrapWidth);
    s.wrapWidth = word * 0.5f;
    gen.Layout("word", s);
    EXPECT_GE(gen.LineCount(), 2); // a word wider than the line breaks between letters
    // Centred lines: each line's middle at the block's middle.
    s.wrapWidth = 1000;
    s.wordWrap = false;
    gen.Layout("a\nwide line", s);
    // Align places the result of the last Layout in a rectangle; here the middle is at x = 200.
    gen.Align(0, 0, 400, 200, engine::TextAnchor::UpperCenter);
    const auto& g = gen.Glyphs();
    EXPECT_NEAR((g.front().x0 + g.front().x1) / 2, 200, 2);

    // Carets: before the first glyph of a line, and after the last one.
    gen.Layout("ab", s);
    // With the text at the upper left, caret 0 is the rectangle's corner, (10, 20).
    gen.Align(10, 20, 400, 200, engine::TextAnchor::UpperLeft);
    float x, top, h;
    gen.CaretAt(0, x, top, h);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(top, 20);
    EXPECT_FLOAT_EQ(h, lh);
    // Index 2 is behind both letters, so the caret stands at the text's right edge.
    gen.CaretAt(2, x, top, h);
    EXPECT_NEAR(x, 10 + gen.Size().x, 1e-3f);
    // Empty text has no glyphs, but its caret still gets a line's height and follows the
    // alignment: centred at x = 200, y = 100.
    gen.Layout("", s);
    gen.Align(0, 0, 400, 200, engine::TextAnchor::MiddleCenter);
    gen.CaretAt(0, x, top, h);
    EXPECT_FLOAT_EQ(x, 200);
    EXPECT_NEAR(top, 100 - lh / 2, 1e-3f);
}

// The first glyphs of a text keep the right texture rows when later ones grow the atlas.
TEST(TextLayout, TextureCoordinatesFollowTheAtlasGrowingMidText) {
    engine::TextGenerator gen;
    engine::TextSettings s;
    s.fontSize = 77; // a size nothing else draws: its atlas starts empty
    auto font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    engine::FontAtlas& atlas = font->Atlas(s.fontSize);
    const int startHeight = atlas.Height();
    gen.Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", s);
    // The test needs this: had the atlas not grown, stale coordinates would still look right.
    ASSERT_GT(atlas.Height(), startHeight);
    ASSERT_FALSE(gen.Glyphs().empty());
    for (const engine::PlacedGlyph& g : gen.Glyphs()) ASSERT_EQ(g.atlas, &atlas);
    const engine::Glyph& a = atlas.GetGlyph(U'A');
    const engine::PlacedGlyph& first = gen.Glyphs().front();
    // Rows count from the top and v from the bottom, as a share of the final height. A glyph
    // ending at row 64 has v0 = 0.5 in an atlas 128 high but 0.75 once it is 256, so values from
    // before the growth would be wrong.
    EXPECT_FLOAT_EQ(first.v1, 1.0f - static_cast<float>(a.ay) / atlas.Height());
    EXPECT_FLOAT_EQ(first.v0, 1.0f - static_cast<float>(a.ay + a.ah) / atlas.Height());
    EXPECT_FLOAT_EQ(first.u0, static_cast<float>(a.ax) / atlas.Width());
}

} // namespace
