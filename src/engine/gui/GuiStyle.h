#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextAnchor.h"

#include <memory>
#include <string_view>

namespace engine {

class Font;
class Texture;

// How a GUI label or box looks: the text's font, size and colour, an optional background
// picture stretched over the rectangle, word wrap at the rectangle's width, rich-text markup,
// the text's alignment in the rectangle and an offset of the text (pixels, y down).
class GuiStyle {
public:
    std::shared_ptr<Font> font; // null: the default font
    int fontSize = 0;           // 0: kDefaultFontSize
    Color textColor = Color::White();
    std::shared_ptr<Texture> background;
    bool wordWrap = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Vector2 contentOffset{0, 0};

    static constexpr int kDefaultFontSize = 14;
    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }

    // The size a text needs with this style, never wrapped (width of the widest line, lines x
    // line height; markup counts as the style says).
    Vector2 CalcSize(std::string_view text) const;
    // The height a text needs at a width (wrapped when the style wraps).
    float CalcHeight(std::string_view text, float width) const;
};

} // namespace engine
