#pragma once

#include "engine/gui/RichText.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextAnchor.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class FontAtlas;

// How to lay a text out. Sizes are pixels of the font atlas.
struct TextSettings {
    Font* font = nullptr; // null: the default font
    int fontSize = 14;
    Color color = Color::White();
    bool richText = true;
    bool wordWrap = false;
    float wrapWidth = 0;   // used with wordWrap
    float lineSpacing = 1; // factor on the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// One glyph placed in the text block: pixels, origin at the top-left of the block, y down;
// texture coordinates in its atlas's texture (v up).
struct PlacedGlyph {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    Color color;
    FontAtlas* atlas;
    float pen, advance; // where the glyph's pen starts, and how far it moves
    int line;
    bool bold;
    bool italic;
};

// Lays out a (rich) UTF-8 text into glyphs: lines break at '\n' and, with word wrap, at the
// last blank before the width runs out (a word longer than the width breaks between letters).
// Every line is aligned within the block's width; the block is Size() big. The buffers are
// reused, so a warm generator lays out without allocating.
class TextGenerator {
public:
    // Returns the block size (width of the widest line, sum of the line heights).
    Vector2 Layout(std::string_view text, const TextSettings& settings);
    // Moves the block into a rectangle (x, y top-left, y down) by the alignment; returns the
    // offset applied.
    Vector2 Align(float x, float y, float w, float h, TextAnchor alignment);

    const std::vector<PlacedGlyph>& Glyphs() const noexcept { return glyphs_; }
    // A caret before glyph `index` (after the last one when index is past the end), in block
    // coordinates after Align: x, top and height of its line.
    void CaretAt(int index, float& x, float& top, float& height) const;
    Vector2 Size() const noexcept { return size_; }
    int LineCount() const noexcept { return static_cast<int>(lines_.size()); }

    // A generator for one-off use on the main thread.
    static TextGenerator& Shared();

private:
    struct Line {
        std::size_t first = 0, count = 0;
        float width = 0;
        float ascent = 0, height = 0;
        float top = 0, dx = 0; // after layout / after Align
    };
    void FinishLine(std::size_t end, float width);

    std::vector<RichSpan> spans_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<float> metrics_; // ascent and line height of each glyph's size, in pairs
    std::vector<Line> lines_;
    Vector2 size_;
    float dy_ = 0;
    float minAscent_ = 0, minHeight_ = 0;
};

} // namespace engine
