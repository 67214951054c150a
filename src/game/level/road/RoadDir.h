#pragma once

#include "engine/math/Vector3Int.h"

#include <cstdint>

// The move from one road cell to the next, relative to the road's heading. Turning moves step
// sideways (the heading turns with them); the U/D forms also climb or fall one level.
enum class RoadDir : std::int32_t { LD = 0, FD = 1, RD = 2, L = 3, F = 4, R = 5, LU = 6, FU = 7, RU = 8 };

namespace RoadDirs {

inline constexpr int Count = 9;

// The move's offset in the heading's frame (x right, y up, z forward).
engine::Vector3Int Offset(RoadDir dir);

constexpr bool IsDown(RoadDir d) {
    return static_cast<int>(d) <= 2;
}
constexpr bool IsLevel(RoadDir d) {
    return static_cast<int>(d) >= 3 && static_cast<int>(d) <= 5;
}
constexpr bool IsUp(RoadDir d) {
    return static_cast<int>(d) >= 6;
}

} // namespace RoadDirs
