/*
 * Turns marked-up UTF-8 text into positioned glyphs grouped into lines. Layout splits the text
 * into styled spans, runs a pen over their characters and breaks lines, then fills in texture
 * coordinates and vertical positions in two closing passes. Align shifts the finished glyphs into
 * a rectangle, and CaretAt reads the result. They share the member buffers, so a new Layout
 * discards the previous block.
 */
#include "engine/gui/TextGenerator.h"
#include "engine/core/EngineState.h"

#include "engine/text/Font.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

TextGenerator& TextGenerator::Shared() {
    return EngineState::Get<TextGenerator>();
}

// Closes a line before glyph `end`. It starts where the previous line stopped, so the lines cover
// the glyphs without gaps. The minimum ascent and height give a line without glyphs its size;
// larger glyphs raise them.
void TextGenerator::FinishLine(std::size_t end, float width) {
    Line line;
    line.first = lines_.empty() ? 0 : lines_.back().first + lines_.back().count;
    line.count = end - line.first;
    line.width = width;
    line.ascent = minAscent_;
    line.height = minHeight_;
    for (std::size_t i = line.first; i < end; ++i) {
        line.ascent = std::max(line.ascent, metrics_[2 * i]);
        line.height = std::max(line.height, metrics_[2 * i + 1]);
    }
    lines_.push_back(line);
}

Vector2 TextGenerator::Layout(std::string_view text, const TextSettings& s) {
    glyphs_.clear();
    lines_.clear();
    metrics_.clear();
    size_ = Vector2(0, 0);
    dy_ = 0;
    std::shared_ptr<Font> fallback;
    Font* font = s.font;
    // The local shared pointer keeps the default font alive until Layout returns. With no font at
    // all the result is zero size and no lines.
    if (!font) {
        fallback = Font::Default();
        font = fallback.get();
    }
    if (!font) return size_;

    RichSpan base;
    base.size = std::max(1, s.fontSize);
    base.color = s.color;
    RichText::Parse(text, s.richText, base, spans_);

    float pen = 0;
    std::size_t breakAt = 0; // first glyph after the line's last blank (0: none in this line)
    float breakWidth = 0, breakOrigin = 0;
    bool hasBreak = false;
    auto lineFirst = [&] {
        return lines_.empty() ? std::size_t(0) : lines_.back().first + lines_.back().count;
    };
    {
        // Sizes the line of an empty text, which no glyph would otherwise give a height.
        FontAtlas& a = font->Atlas(base.size);
        minAscent_ = a.Ascent();
        minHeight_ = a.LineHeight() * s.lineSpacing;
    }
    for (const RichSpan& span : spans_) {
        FontAtlas& atlas = font->Atlas(span.size);
        const float asc = atlas.Ascent(), lh = atlas.LineHeight() * s.lineSpacing;
        std::string_view part = text.substr(span.begin, span.end - span.begin);
        for (std::size_t pos = 0; pos < part.size();) {
            char32_t cp = utf8::Next(part, pos);
            // Dropped, so that "\r\n" breaks the line once.
            if (cp == '\r') continue;
            if (cp == '\n') {
                // An empty line is as tall as the span holding its line break. The break itself
                // adds no glyph, so glyph indices are not character indices.
                minAscent_ = asc, minHeight_ = lh;
                FinishLine(glyphs_.size(), pen);
                pen = 0;
                hasBreak = false;
                continue;
            }
            const Glyph& g = atlas.GetGlyph(cp);
            const float adv = g.advance + (span.bold ? 1.0f : 0.0f);
            // A blank never triggers a wrap. The glyph count test keeps at least one glyph on each
            // wrapped line, even when the width is smaller than a letter.
            if (s.wordWrap && cp != ' ' && pen + adv > s.wrapWidth && glyphs_.size() > lineFirst()) {
                minAscent_ = asc, minHeight_ = lh;
                // With advances of 10 and a width of 45, "ab cd" overflows at d (40 + 10). The
                // first line keeps a, b and the blank with width 20; c moves from 30 to 0, the pen
                // from 40 to 10, and d follows there.
                if (hasBreak) {
                    // The word after the last blank moves to the next line.
                    FinishLine(breakAt, breakWidth);
                    const float origin = breakOrigin;
                    for (std::size_t i = breakAt; i < glyphs_.size(); ++i) {
                        glyphs_[i].x0 -= origin;
                        glyphs_[i].x1 -= origin;
                        glyphs_[i].pen -= origin;
                    }
                    pen -= origin;
                } else {
                    FinishLine(glyphs_.size(), pen);
                    pen = 0;
                }
                hasBreak = false;
            }
            PlacedGlyph p;
            p.x0 = pen + g.x0;
            p.x1 = pen + g.x1;
            p.y0 = g.y0;
            p.y1 = g.y1;
            // Atlas pixels for now: a later glyph may grow the atlas (see below).
            p.u0 = static_cast<float>(g.ax);
            p.u1 = static_cast<float>(g.ax + g.aw);
            p.v0 = static_cast<float>(g.ay + g.ah);
            p.v1 = static_cast<float>(g.ay);
            p.color = span.color;
            p.atlas = &atlas;
            p.pen = pen;
            p.advance = adv;
            p.line = 0;
            p.bold = span.bold;
            p.italic = span.italic;
            glyphs_.push_back(p);
            // One pair for each glyph, pushed together with it: FinishLine finds them at 2 * i and
            // 2 * i + 1.
            metrics_.push_back(asc);
            metrics_.push_back(lh);
            if (cp == ' ') {
                // The width is taken before the blank, so the blank at a break does not count when
                // the line is aligned.
                breakWidth = pen;
                pen += adv;
                breakAt = glyphs_.size();
                breakOrigin = pen;
                hasBreak = true;
            } else {
                pen += adv;
            }
        }
    }
    // Runs even with no glyphs left, so "a\n" gives two lines and an empty text gives one.
    FinishLine(glyphs_.size(), pen);

    // Texture coordinates once every glyph is in: the atlas's height is final for this layout.
    // The texture keeps atlas row 0 at v = 1 (textures are bottom-up), so v flips.
    for (PlacedGlyph& g : glyphs_) {
        const float iw = 1.0f / static_cast<float>(g.atlas->Width()),
                    ih = 1.0f / static_cast<float>(g.atlas->Height());
        g.u0 *= iw, g.u1 *= iw;
        g.v0 = 1.0f - g.v0 * ih, g.v1 = 1.0f - g.v1 * ih;
    }

    float top = 0;
    // Adding the line's largest ascent puts glyphs of different sizes on one baseline.
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        Line& line = lines_[l];
        line.top = top;
        line.dx = 0;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            glyphs_[i].y0 += top + line.ascent;
            glyphs_[i].y1 += top + line.ascent;
            glyphs_[i].line = static_cast<int>(l);
        }
        top += line.height;
        size_.x = std::max(size_.x, line.width);
    }
    size_.y = top;
    return size_;
}

// The index counts glyphs. A negative one is treated like one past the end.
void TextGenerator::CaretAt(int index, float& x, float& top, float& height) const {
    x = top = height = 0;
    if (lines_.empty()) return;
    std::size_t line = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < glyphs_.size()) {
        x = glyphs_[index].pen;
        line = static_cast<std::size_t>(glyphs_[index].line);
    } else if (!glyphs_.empty()) {
        x = glyphs_.back().pen + glyphs_.back().advance;
        line = static_cast<std::size_t>(glyphs_.back().line);
    } else {
        x = lines_[0].dx;
    }
    top = lines_[line].top + dy_;
    height = lines_[line].height;
}

Vector2 TextGenerator::Align(float x, float y, float w, float h, TextAnchor alignment) {
    const float hf = 0.5f * static_cast<float>(HorizontalIndex(alignment));
    const float vf = 0.5f * static_cast<float>(VerticalIndex(alignment));
    const float dy = y + (h - size_.y) * vf;
    dy_ = dy;
    for (Line& line : lines_) {
        const float dx = x + (w - line.width) * hf;
        line.dx = dx;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            // Added to the present values: a second Align without a new Layout would shift the
            // glyphs twice.
            glyphs_[i].x0 += dx, glyphs_[i].x1 += dx, glyphs_[i].pen += dx;
            glyphs_[i].y0 += dy, glyphs_[i].y1 += dy;
        }
    }
    return Vector2(x + (w - size_.x) * hf, dy);
}

} // namespace engine
