#pragma once

#include <cstdint>

// What a screen button does.
enum class UIButtonType : std::int32_t {
    Pause = 0,
    Settings = 1,
    Replay = 2,
    Resume = 3,
    Play = 4,
    Save = 5,
    Done = 6,
    Clear = 7,
};
