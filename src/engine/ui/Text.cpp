/*
 * Lays out a string in atlas pixels and emits its glyphs as quads in canvas units. Sizes are
 * multiplied by the canvas scale on the way into the generator and by its inverse on the way out.
 * The shared generator holds the current result, so Layout, Align, Glyphs and CaretAt have to run
 * in that order, with no other layout in between.
 */
#include "engine/ui/Text.h"

#include "engine/core/Time.h"
#include "engine/gui/TextGenerator.h"
#include "engine/math/Vector4.h"
#include "engine/render/Batcher2D.h"
#include "engine/render/Texture.h"
#include "engine/text/FontAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {

// Font sizes are whole pixels, at least 1: size 14 at scale 1.25 is 17.5 and becomes 18. Wrapping
// is left to DrawGeometry, since the preferred size is measured without it.
TextSettings SettingsOf(const Text& t, float scale, const Color& tint) {
    TextSettings s;
    s.font = t.font.get();
    s.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.fontSize) * scale)));
    s.color = tint;
    s.richText = t.supportRichText;
    s.lineSpacing = t.lineSpacing;
    s.alignment = t.alignment;
    return s;
}

} // namespace

float Text::PixelScale() const {
    Canvas* c = GetCanvas();
    return c ? c->ScaleFactor() : 1.0f;
}

float Text::PreferredWidth() const {
    const float scale = PixelScale();
    return TextGenerator::Shared().Layout(text, SettingsOf(*this, scale, color)).x / scale;
}

float Text::PreferredHeight() const {
    const float scale = PixelScale();
    return TextGenerator::Shared().Layout(text, SettingsOf(*this, scale, color)).y / scale;
}

void Text::DrawGeometry(Batcher2D& batcher, const Color& tint, const Vector2& offset) {
    // Empty text still goes on when a caret is set, so that an empty field can show it.
    if (text.empty() && caret_ < 0) return;
    const Vector4 r = Rect().Rect();
    const float scale = PixelScale(), inv = 1.0f / scale;
    // Runs take their markup colour (else the text's), and the tint's alpha on top, so fading a
    // text fades its coloured words too; a shadow is one colour.
    TextSettings s = SettingsOf(*this, scale, tint.WithAlpha(1));
    s.wordWrap = horizontalOverflow == HorizontalOverflow::Wrap;
    s.wrapWidth = r.z * scale;
    TextGenerator& gen = TextGenerator::Shared();
    gen.Layout(text, s);
    // The block in pixels, y down from the rectangle's top-left.
    gen.Align(0, 0, r.z * scale, r.w * scale, alignment);
    const float left = r.x, top = r.y + r.w, bottomPx = r.w * scale;
    for (const PlacedGlyph& g : gen.Glyphs()) {
        // Glyphs without width, such as blanks, have nothing to draw.
        if (g.x1 <= g.x0) continue;
        // Tests the glyph's top edge, so one that starts inside the rectangle and runs past its
        // bottom is still drawn whole.
        if (verticalOverflow == VerticalOverflow::Truncate && g.y0 > bottomPx) continue;
        const float x0 = left + g.x0 * inv, x1 = left + g.x1 * inv;
        // The flip swaps the edges: with top 50, inv 0.5 and pixel rows 10 to 30, the quad spans
        // 35 to 45.
        const float y0 = top - g.y1 * inv, y1 = top - g.y0 * inv; // local y up
        // Italics lean by a fifth of the quad's height: 20 units high gives a shear of 4.
        const float shear = g.italic ? (y1 - y0) * 0.2f : 0.0f;
        Color c = DrawingShadow() ? tint : g.color.WithAlpha(g.color.a * tint.a);
        const std::shared_ptr<Texture>& view = g.atlas->GetTexture();
        EmitQuad(batcher, view, x0, y0, x1, y1, g.u0, g.v0, g.u1, g.v1, c, offset, shear);
        // Bold is the same quad drawn again one atlas pixel to the right.
        if (g.bold)
            EmitQuad(batcher, view, x0 + inv, y0, x1 + inv, y1, g.u0, g.v0, g.u1, g.v1, c, offset, shear);
    }
    // The caret blinks once a second, on for the first half.
    if (caret_ >= 0 && !DrawingShadow() && std::fmod(Time::UnscaledNow(), 1.0f) < 0.5f) {
        float cx, ctop, ch;
        gen.CaretAt(caret_, cx, ctop, ch);
        const float x0 = left + cx * inv, y1 = top - ctop * inv;
        // No texture, a plain bar two atlas pixels wide at any canvas scale.
        EmitQuad(batcher, nullptr, x0, y1 - ch * inv, x0 + 2 * inv, y1, 0, 0, 1, 1, tint, offset);
    }
}

} // namespace engine
