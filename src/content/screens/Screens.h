#pragma once

namespace content {

// The canvas of "Main" with every screen, laid out on a 1080 × 1920 reference that fits both
// portrait and landscape: the start menu (title, the "PlayerName" field, the wide play button
// with its blinking caption, the tutorial hand), the head-up display (level bar, countdown,
// score, kills, pause button, in-play board), pause, two game-over screens, new best and level
// completed. The canvas controller sits on the canvas.
struct Screens {
    static void Build();
};

} // namespace content
