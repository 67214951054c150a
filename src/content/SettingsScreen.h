#pragma once

class GameSettings;

namespace content {

// The tuning panel of "Main": a canvas of its own over the screens, holding the GameSettings
// object whose first child is the panel. A row for each stored value the panel binds, then the
// player colour (a colour picker) and the follow type (a drop-down), and the save, clear and
// done buttons.
struct SettingsScreen {
    static GameSettings* Build();
};

} // namespace content
