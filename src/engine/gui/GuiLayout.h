#pragma once

#include "engine/gui/GuiStyle.h"

#include <string_view>

namespace engine {

// The flowing layout of the GUI pass: controls stack downwards from the top-left of the
// screen, each as tall as its content (wrapped at the screen width when its style wraps,
// otherwise its CalcSize). Each OnGui call starts again at the top.
class GuiLayout {
public:
    static void Label(std::string_view text);
    static void Label(std::string_view text, const GuiStyle& style);
};

} // namespace engine
