/*
 * Measures text by running the shared TextGenerator with settings taken from the style.
 */
#include "engine/gui/GuiStyle.h"

#include "engine/gui/TextGenerator.h"

namespace engine {

namespace {
// Leaves word wrap unset: CalcSize measures without it, and CalcHeight fills in the wrap flag and
// width itself.
TextSettings SettingsOf(const GuiStyle& s) {
    TextSettings t;
    t.font = s.font.get();
    t.fontSize = s.EffectiveFontSize();
    t.color = s.textColor;
    t.richText = s.richText;
    t.alignment = s.alignment;
    return t;
}
} // namespace

Vector2 GuiStyle::CalcSize(std::string_view text) const {
    return TextGenerator::Shared().Layout(text, SettingsOf(*this));
}

float GuiStyle::CalcHeight(std::string_view text, float width) const {
    TextSettings t = SettingsOf(*this);
    t.wordWrap = wordWrap;
    t.wrapWidth = width;
    return TextGenerator::Shared().Layout(text, t).y;
}

} // namespace engine
