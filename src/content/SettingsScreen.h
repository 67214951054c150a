#pragma once

namespace engine {
class RectTransform;
}

namespace content {

// The tuning panel's screen: the game settings object under the canvas with its panel as first
// child (hidden until the settings button opens it), rows for the stored level, score, name and
// vibration switch, the follow type and the player's colour on a colour picker, and the Save,
// Done and Clear buttons. The settings button sits on the start menu.
struct SettingsScreen {
    static void Build(engine::RectTransform* canvas, engine::RectTransform* menu);
};

} // namespace content
