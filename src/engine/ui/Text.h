#pragma once

#include "engine/text/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class Font;

// A UTF-8 text in a rectangle, in canvas units (the glyphs are rasterised at the canvas's
// pixel size, so they stay sharp when the canvas scales). Rich-text markup as in the GUI pass.
//   horizontal Wrap: lines break at the rectangle's width; Overflow: only at '\n'.
//   vertical Truncate: lines that start below the rectangle are not drawn; Overflow: all are.
class Text final : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text() { color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1); }

    std::string text;
    std::shared_ptr<Font> font; // null: the default font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;

    // The size the text needs without wrapping, in canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void DrawGeometry(Batcher2D& batcher, const Color& tint, const Vector2& offset) override;

    // Canvas units -> atlas pixels for this text (the canvas scale factor, 1 without a canvas).
    float PixelScale() const;

    // A blinking caret before character `index` (-1: none); set by a focused input field.
    void SetCaret(int index) noexcept { caret_ = index; }
    int Caret() const noexcept { return caret_; }

private:
    int caret_ = -1;
};

} // namespace engine
