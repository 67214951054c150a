#include "engine/text/FontAtlas.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Font, DefaultFamilyIsFoundThroughFontconfig) {
    EXPECT_NE(engine::Font::FindFile("DejaVu Sans").find("DejaVuSans"), std::string::npos);
    auto font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->Path().find(".ttf"), std::string::npos);
    EXPECT_EQ(engine::Font::LoadFile("/nonexistent/font.ttf"), nullptr);
}

TEST(FontAtlas, MeasuresLinesAndScalesWithSize) {
    auto font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    engine::FontAtlas& small = font->Atlas(16);
    engine::FontAtlas& big = font->Atlas(32);
    EXPECT_EQ(&small, &font->Atlas(16)); // one atlas per size

    float w1, h1, w2, h2, wl, hl;
    small.Measure("Forge", w1, h1);
    big.Measure("Forge", w2, h2);
    EXPECT_GT(w1, 16.0f);
    EXPECT_NEAR(w2, 2 * w1, 2.0f);
    EXPECT_NEAR(h1, small.LineHeight(), 1e-4);

    small.Measure("Forge\nRunner!", wl, hl);
    float wr, hr;
    small.Measure("Runner!", wr, hr);
    EXPECT_FLOAT_EQ(wl, std::max(w1, wr)); // widest line
    EXPECT_FLOAT_EQ(hl, 2 * small.LineHeight());

    // Empty text measures zero high as well as zero wide, not one line height.
    float we, he;
    small.Measure("", we, he);
    EXPECT_EQ(we, 0.0f);
    EXPECT_EQ(he, 0.0f);
}

TEST(FontAtlas, LayoutPlacesGlyphsInTheAtlasAndAligns) {
    auto font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    engine::FontAtlas& atlas = font->Atlas(24);
    // Read before the first layout, which must raise it by adding glyphs. Size 24 is used by no
    // other test in this file, so none of them can have filled this atlas already.
    auto version = atlas.Version();
    engine::TextLayout left = atlas.Layout("Hi é", engine::TextAlignment::Left);
    ASSERT_EQ(left.quads.size(), 3u); // the space draws nothing
    EXPECT_GT(atlas.Version(), version);
    for (const auto& q : left.quads) {
        EXPECT_LT(q.x0, q.x1);
        EXPECT_LT(q.y0, q.y1);
        EXPECT_GE(q.x0, -2.0f);
        EXPECT_LE(q.x1, left.width + 2.0f);
        EXPECT_GE(q.u0, 0.0f);
        EXPECT_LE(q.u1, 1.0f);
        EXPECT_GT(q.v0, q.v1); // atlas rows run downwards, texture v upwards
        // The glyph's rectangle holds coverage.
        int ax = static_cast<int>(q.u0 * atlas.Width()), ay = static_cast<int>((1 - q.v0) * atlas.Height());
        // The 0.5 rounds to the nearest texel, since the cast truncates: 9.9999 would otherwise
        // become 9 instead of 10.
        int aw = static_cast<int>((q.u1 - q.u0) * atlas.Width() + 0.5f);
        int ah = static_cast<int>((q.v0 - q.v1) * atlas.Height() + 0.5f);
        int covered = 0;
        for (int y = ay; y < ay + ah; ++y)
            for (int x = ax; x < ax + aw; ++x) covered += atlas.Pixels()[y * atlas.Width() + x] > 128;
        EXPECT_GT(covered, 0);
    }
    engine::TextLayout centre = atlas.Layout("Hi é", engine::TextAlignment::Center);
    engine::TextLayout right = atlas.Layout("Hi é", engine::TextAlignment::Right);
    // Alignment shifts a line around x = 0, by half its width for Center and all of it for Right.
    // At a width of 40, H moves 20 to the left here and é moves 40 below.
    EXPECT_NEAR(centre.quads[0].x0, left.quads[0].x0 - left.width / 2, 1e-3);
    EXPECT_NEAR(right.quads[2].x1, left.quads[2].x1 - left.width, 1e-3);
    // A second line sits one line height lower.
    engine::TextLayout two = atlas.Layout("H\nH");
    ASSERT_EQ(two.quads.size(), 2u);
    EXPECT_NEAR(two.quads[1].y0 - two.quads[0].y0, atlas.LineHeight(), 1e-3);
}

TEST(FontAtlas, GrowsWhenManyGlyphsAreNeeded) {
    auto font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    engine::FontAtlas& atlas = font->Atlas(64);
    int startHeight = atlas.Height();
    for (char32_t cp = 0x21; cp < 0x17F; ++cp) atlas.GetGlyph(cp);
    EXPECT_GT(atlas.Height(), startHeight);
    // Earlier glyphs keep their rectangle and coverage after growing.
    const engine::Glyph& a = atlas.GetGlyph(U'A');
    // The middle of an A can fall in an open part of the letter, so the foot of its left leg is
    // sampled too; coverage in either one is enough.
    EXPECT_GT(atlas.Pixels()[(a.ay + a.ah / 2) * atlas.Width() + a.ax + a.aw / 2] +
                  atlas.Pixels()[(a.ay + a.ah - 1) * atlas.Width() + a.ax + 1],
              0);
}

// An atlas is as tall as what it holds: it starts one shelf high and doubles, so a size that draws a
// few digits keeps a small sheet and texture, and the texture holds one byte a texel.
TEST(FontAtlas, StartsOneShelfHighAndItsTextureIsAlphaOnly) {
    auto font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    for (int size : {12, 31, 96}) {
        engine::FontAtlas& atlas = font->Atlas(size);
        EXPECT_GE(atlas.Height(), atlas.LineHeight() + 2) << size;
        EXPECT_LT(atlas.Height(), 2 * (atlas.LineHeight() + 2)) << size;
        atlas.Layout("0123456789");
        EXPECT_LT(atlas.Height(), 2 * (atlas.LineHeight() + 2)) << size; // ten digits fit one shelf
    }
    engine::FontAtlas& atlas = font->Atlas(40);
    atlas.Layout("Forge");
    const auto& texture = atlas.GetTexture();
    ASSERT_EQ(texture->Format(), engine::TextureFormat::Alpha8);
    ASSERT_EQ(texture->Width(), atlas.Width());
    ASSERT_EQ(texture->Height(), atlas.Height());
    ASSERT_EQ(texture->Data().size(), atlas.Pixels().size());
    // Texture rows run bottom-up, atlas rows top-down; the coverage reads as white alpha.
    const engine::Glyph& f = atlas.GetGlyph(U'F');
    const int x = f.ax + 1, y = f.ay + f.ah / 2;
    const std::uint8_t coverage = atlas.Pixels()[static_cast<std::size_t>(y) * atlas.Width() + x];
    EXPECT_GT(coverage, 128);
    engine::Color c = texture->GetPixel(x, atlas.Height() - 1 - y);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.a, coverage / 255.0f);
    // Growing re-sizes the texture on the next call.
    for (char32_t cp = 0x21; cp < 0x17F; ++cp) atlas.GetGlyph(cp);
    EXPECT_EQ(atlas.GetTexture()->Height(), atlas.Height());
}

} // namespace
