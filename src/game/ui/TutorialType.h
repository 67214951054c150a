#pragma once

#include <cstdint>

// The tutorial variants of the start menu.
enum class TutorialType : std::int32_t {
    Line = 0,
    Infinity = 1,
    TapToPlay = 2,
    InputName = 3,
};
