#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace content {

// The tuning panel's screen: the game settings object under the canvas with its panel as first
// child (hidden until a settings button opens it), a row for each stored value the panel binds
// (score, level, diamonds, coins, skin, name, vibration), the follow type on a drop-down and the
// player's colour on a colour picker, and the Save, Clear and Done buttons. A settings button
// sits on the start menu (the head-up display has one too).
struct SettingsScreen {
    static void Build(engine::RectTransform* canvas, engine::RectTransform* menu);
    // A settings button at the top right of a screen, pos from that corner.
    static void OpenButton(engine::RectTransform* screen, engine::Vector2 pos);
};

} // namespace content
