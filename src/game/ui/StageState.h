#pragma once

#include <cstdint>

// How a stage box of the level bar looks.
enum class StageState : std::int32_t {
    None = 0,
    Selected = 1,
    Done = 2,
};

// "None", "Selected", "Done".
const char* ToString(StageState state);
