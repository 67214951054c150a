/*
 * Checks that Text3D's mesh follows its text, size, anchor and colour, by reading BuiltMesh again
 * after the setters.
 */
#include "support/EngineFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Text3D.h"

#include <gtest/gtest.h>

namespace {

class Text3DTest : public support::EngineFixture {};

TEST_F(Text3DTest, MeshSizeAnchorAndRebuildOnChange) {
    auto* t = engine::SceneObject::Create("Label")->AddComponent<engine::Text3D>();
    EXPECT_TRUE(t->BuiltMesh().Triangles().empty());
    t->SetText("12");
    t->SetSize(2.0f);
    // Held as a copy, so the later width comparison still has the two-digit size after the mesh
    // has changed.
    const engine::Bounds one = t->BuiltMesh().GetBounds();
    EXPECT_EQ(t->BuiltMesh().Triangles().size(), 12u); // two glyph quads
    EXPECT_LT(one.Size().y, 2.0f);                     // glyphs sit inside the line height
    EXPECT_GT(one.Size().y, 1.0f);
    EXPECT_NEAR(one.center.x, 0.0f, 0.05f); // middle-centre anchor by default
    EXPECT_NEAR(one.center.y, 0.0f, 0.4f);
    EXPECT_EQ(one.Size().z, 0.0f);

    t->SetText("1234");
    // Twice the digits should be nearly twice as wide; 1.8 leaves room for glyph widths and side
    // gaps.
    EXPECT_GT(t->BuiltMesh().GetBounds().Size().x, 1.8f * one.Size().x);

    t->SetAnchor(engine::TextAnchor::LowerLeft);
    const engine::Bounds ll = t->BuiltMesh().GetBounds();
    // The origin is now the text's lower-left corner, so the mesh extends right and up from it,
    // with a little slack.
    EXPECT_GE(ll.Min().x, -0.1f);
    EXPECT_GE(ll.Min().y, -0.01f);

    t->SetColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(t->BuiltMesh().Colors()[0], engine::Color(0, 1, 0, 1));
    t->SetText("");
    EXPECT_TRUE(t->BuiltMesh().Triangles().empty());
}

} // namespace
