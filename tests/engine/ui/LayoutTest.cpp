/*
 * Checks how canvases and nested rectangles turn anchors, pivots, offsets and sizes into world
 * corners. A root canvas derives its scale from the screen size; rectangles below it are given in
 * canvas units, and their world positions come out in pixels, with y up from the lower-left
 * corner. A child's size is the span between its anchors plus its size delta, and its anchored
 * position places its pivot relative to those anchors. Changing the screen or a parent must
 * therefore move children without their own settings being touched.
 */
#include "UiFixture.h"
#include "engine/math/NearExpect.h"

#include <gtest/gtest.h>

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

using Layout = uitest::UiFixture;

TEST_F(Layout, CanvasScalesFromTheReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // Reference 1080 x 1920: the same screen is 1; a landscape screen scales by its width
    // ratio (16/9), its height ratio (9/16) or the geometric blend of both (1).
    const Case cases[] = {
        {1080, 1920, 0, 1},       {1080, 1920, 1, 1},       {1920, 1080, 0, 1920.0f / 1080.0f},
        {1920, 1080, 1, 0.5625f}, {1920, 1080, 0.5f, 1.0f}, {540, 960, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        // The layout is updated directly because no frame is stepped in this loop.
        canvas->UpdateLayout();
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        Vector2 size = canvasRect->Size();
        // The canvas's size in units times the scale gives the screen back: 1920 x 1080 at 16/9 is
        // 1080 x 607.5 units.
        EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.w), 0.01f);
        EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.h), 0.01f);
        // Corner 0 is the lower left and corner 2 the upper right, here and in the tests below.
        auto corners = canvasRect->WorldCorners();
        EXPECT_TRUE(Near(corners[0], Vector3(0, 0, 0), 0.01f));
        EXPECT_TRUE(Near(corners[2], Vector3(static_cast<float>(c.w), static_cast<float>(c.h), 0), 0.01f));
    }
    canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2;
    // The fixed factor is used as it stands; the screen is still 540 x 960, which gave 0.5 in the
    // last case.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
}

TEST_F(Layout, AnchoredRectanglesFollowTheScreen) {
    // Top-right corner, 10 units in and 20 down; a bar stretched along the bottom with 5-unit
    // margins; a centred box.
    RectTransform* corner =
        Element("corner", nullptr, Vector2(1, 1), Vector2(1, 1), Vector2(-10, -20), Vector2(100, 50));
    RectTransform* bar = RectTransform::Create("bar", canvasRect);
    bar->SetAnchors(Vector2(0, 0), Vector2(1, 0));
    bar->SetPivot(Vector2(0.5f, 0));
    // Across, the anchors span the full width, so -10 leaves 5 units free on each side. Upwards
    // they coincide, so 40 is the height itself.
    bar->SetSizeDelta(Vector2(-10, 40));
    bar->SetAnchoredPosition(Vector2(0, 5));
    RectTransform* box =
        Element("box", nullptr, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 100));

    // w and h are the screen in pixels and s is pixels per canvas unit, so distances given in
    // units are multiplied by s.
    auto check = [&](float w, float h, float s) {
        Step();
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        auto c = corner->WorldCorners();
        EXPECT_TRUE(Near(c[2], Vector3(w - 10 * s, h - 20 * s, 0), 0.01f));
        // The lower-left corner is the margin plus the size away from the screen's corner: 10 +
        // 100 across and 20 + 50 down.
        EXPECT_TRUE(Near(c[0], Vector3(w - 110 * s, h - 70 * s, 0), 0.01f));
        auto b = bar->WorldCorners();
        EXPECT_TRUE(Near(b[0], Vector3(5 * s, 5 * s, 0), 0.01f));
        EXPECT_TRUE(Near(b[2], Vector3(w - 5 * s, 45 * s, 0), 0.01f));
        // The local rectangle is x, y, width and height measured from the pivot. With 1080 units
        // across it is 1070 wide and starts at -535, as the pivot is in the middle of the bottom
        // edge.
        EXPECT_TRUE(Near(bar->Rect(), Vector4(-(w / s - 10) / 2, 0, w / s - 10, 40), 0.01f));
        auto x = box->WorldCorners();
        EXPECT_TRUE(Near(x[0], Vector3(w / 2 - 100 * s, h / 2 - 50 * s, 0), 0.01f));
    };
    check(1080, 1920, 1);
    engine::Screen::SetSize(1920, 1080); // match width: 16/9 pixels per unit
    check(1920, 1080, 1920.0f / 1080.0f);
}

TEST_F(Layout, NestedRectanglesAndTheirEdges) {
    RectTransform* panel =
        Element("panel", nullptr, Vector2(0, 0), Vector2(0, 0), Vector2(100, 200), Vector2(400, 300));
    RectTransform* child = RectTransform::Create("child", panel);
    child->SetAnchors(Vector2(0.25f, 0), Vector2(0.75f, 1)); // middle half, full height
    child->SetSizeDelta(Vector2(0, -20));
    // The anchors span half of 400 and all of 300; the size delta takes 20 off the height, giving
    // 200 x 280.
    EXPECT_TRUE(Near(child->Size(), Vector2(200, 280)));
    auto c = child->WorldCorners();
    EXPECT_TRUE(Near(c[0], Vector3(200, 210, 0)));
    EXPECT_TRUE(Near(c[2], Vector3(400, 490, 0)));
    // Offsets run from an anchor to the matching corner: the lower edge is 10 above its anchor and
    // the upper edge 10 below.
    EXPECT_TRUE(Near(child->OffsetMin(), Vector2(0, 10)));
    EXPECT_TRUE(Near(child->OffsetMax(), Vector2(0, -10)));
    // Only the lower-left corner moves; the upper-right one stays, so the size changes along with
    // the position.
    child->SetOffsetMin(Vector2(10, 0));
    EXPECT_TRUE(Near(child->WorldCorners()[0], Vector3(210, 200, 0)));
    EXPECT_TRUE(Near(child->WorldCorners()[2], Vector3(400, 490, 0)));
    // The anchors are 200 apart, so a width of 50 is stored as a size delta of 50 - 200 = -150.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_NEAR(child->Size().x, 50, 1e-4f);

    // Growing the parent moves and stretches the child at once (anchored x 5, size delta -150).
    panel->SetSizeDelta(Vector2(800, 300));
    // The anchors are now half of 800 apart, and 400 - 150 = 250.
    EXPECT_NEAR(child->Size().x, 250, 1e-3f);
    EXPECT_NEAR(child->GetTransform().Position().x, 100 + 400 + 5, 0.01f);
    EXPECT_NEAR(child->WorldCorners()[2].y, 490, 0.01f);
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* panel =
        Element("panel", nullptr, Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(400, 300));
    RectTransform* knob =
        Element("knob", panel, Vector2(0, 0), Vector2(0.5f, 0.5f), Vector2(10, 10), Vector2(20, 20));
    // The panel's pivot is its lower-left corner: local points run 0..width, 0..height.
    EXPECT_TRUE(Near(panel->Rect(), Vector4(0, 0, 400, 300)));
    // The knob's anchor and the panel's pivot are both at the panel's lower-left corner, so local
    // and anchored positions have the same numbers.
    knob->GetTransform().SetLocalPosition(Vector3(200, 150, 0));
    EXPECT_TRUE(Near(knob->AnchoredPosition(), Vector2(200, 150)));
    knob->GetTransform().SetPosition(Vector3(50, 60, 0));
    // The step shows that a layout pass keeps the new position instead of restoring the old one.
    Step();
    EXPECT_TRUE(Near(knob->AnchoredPosition(), Vector2(50, 60)));
    EXPECT_TRUE(Near(knob->GetTransform().Position(), Vector3(50, 60, 0)));
    // Pointer positions map into local points through the Transform.
    EXPECT_TRUE(Near(panel->WorldToLocal(Vector2(120, 30)), Vector2(120, 30)));
    EXPECT_TRUE(panel->ContainsWorldPoint(Vector2(399, 299)));
    EXPECT_FALSE(panel->ContainsWorldPoint(Vector2(401, 10)));
    // The anchored position is what survives a parent resize.
    knob->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    // Measured from the upper-right corner now, so widening the panel to 500 carries the knob to
    // 500 - 10 = 490.
    knob->SetAnchoredPosition(Vector2(-10, -10));
    panel->SetSizeDelta(Vector2(500, 300));
    EXPECT_TRUE(Near(knob->GetTransform().Position(), Vector3(490, 290, 0)));
}

} // namespace

namespace {

using NestedCanvas = uitest::UiFixture;

TEST_F(NestedCanvas, IsARectangleOfItsRootDrawnOnce) {
    engine::Screen::SetSize(2160, 3840); // root scale 2
    RectTransform* inner =
        Element("inner", nullptr, Vector2(0, 0), Vector2(0, 0), Vector2(100, 100), Vector2(300, 200));
    auto* nested = inner->GetSceneObject().AddComponent<engine::Canvas>();
    nested->referenceResolution = Vector2(10, 10); // unused when nested
    RectTransform* box =
        Element("box", inner, Vector2(0, 0), Vector2(0, 0), Vector2(10, 10), Vector2(50, 50));
    box->GetSceneObject().AddComponent<engine::Image>();
    Step();
    EXPECT_FALSE(nested->IsRoot());
    EXPECT_EQ(nested->RootCanvas(), canvas);
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2);
    // Only root canvases are listed; a nested one in this list would be laid out and drawn a
    // second time.
    ASSERT_EQ(engine::Canvas::All().size(), 1u);
    // Both offsets add up in units before the root's scale applies: (100 + 10) x 2 = 220.
    EXPECT_TRUE(Near(box->WorldCorners()[0], Vector3(220, 220, 0), 0.01f));
    EXPECT_EQ(engine::Batcher2D::Screen().VertexCount(), 6u);
    // The box covers 220..320 pixels both ways, so this point hits it through the nested canvas.
    EXPECT_NE(engine::EventSystem::Raycast(Vector2(250, 250)), nullptr);
}

} // namespace
