#pragma once

// How character names (and off-screen pointers) are shown, game-wide (GameController::followType).
enum class FollowType : int {
    None = 0,
    Hud = 1,
    HudPointer = 2,
    HudPointerOff = 3,
    Follow = 4,
    FollowPointer = 5,
    FollowPointerOff = 6,
};
