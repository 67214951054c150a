/*
 * Looks a move up in a table that must keep the order of the RoadDir values: 8 (RU) gives (1, 1,
 * 0), and a value outside the table gives no movement.
 */
#include "game/level/road/RoadDir.h"

namespace RoadDirs {

engine::Vector3Int Offset(RoadDir dir) {
    static constexpr engine::Vector3Int offsets[Count] = {
        {-1, -1, 0}, {0, -1, 1}, {1, -1, 0}, {-1, 0, 0}, {0, 0, 1},
        {1, 0, 0},   {-1, 1, 0}, {0, 1, 1},  {1, 1, 0},
    };
    const int i = static_cast<int>(dir);
    return i >= 0 && i < Count ? offsets[i] : engine::Vector3Int::Zero();
}

} // namespace RoadDirs
