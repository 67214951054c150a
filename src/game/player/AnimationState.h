#pragma once

// The animation states a character can be in (declared on the character, not driven by code).
enum class AnimationState : int {
    Other = 0,
    Idle = 1,
    Walk = 2,
    Run = 3,
    Jump = 4,
    Climb = 5,
    Fall = 6,
    Kick = 7,
    Slide = 8,
    HandJump = 9,
};
