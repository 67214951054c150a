#pragma once

#include <cstdint>

// How a marker's on-screen icon size follows the distance.
enum class HWPType : std::int32_t { None = 0, Increasing = 1, Decreasing = 2 };
