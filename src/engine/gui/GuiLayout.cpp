/*
 * Stacks labels down the screen: each is measured, drawn at the shared cursor through Gui::Label,
 * and then moves the cursor down by its height.
 */
#include "engine/gui/GuiLayout.h"

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

namespace engine {

void GuiLayout::Label(std::string_view text) {
    Label(text, Gui::LabelStyle());
}

void GuiLayout::Label(std::string_view text, const GuiStyle& style) {
    const float screenWidth = static_cast<float>(Screen::Width());
    Rect r;
    r.y = Gui::LayoutCursor();
    // Wrapped height depends on the width, so the width is fixed first.
    if (style.wordWrap) {
        r.width = screenWidth;
        r.height = style.CalcHeight(text, screenWidth);
    } else {
        Vector2 size = style.CalcSize(text);
        r.width = size.x;
        r.height = size.y;
    }
    Gui::Label(r, text, style);
    Gui::LayoutCursor() += r.height;
}

} // namespace engine
