#pragma once

#include "engine/math/Vector2Int.h"

#include <array>

// One cell of a level picture: whether the cell itself has ground, and which of its four corner
// pieces (LF, RF, RB, LB) to place. L is towards -x, R towards +x, F towards +y and B towards -y
// in picture coordinates (rows counted from the top).
struct LevelTile {
    engine::Vector2Int pos;
    std::array<bool, 5> actives{}; // body, LF, RF, RB, LB

    LevelTile() = default;
    LevelTile(const engine::Vector2Int& pos_, bool isBody, bool isLF, bool isRF, bool isRB, bool isLB)
        : pos(pos_), actives{isBody, isLF, isRF, isRB, isLB} {}
    LevelTile(const engine::Vector2Int& pos_, const std::array<bool, 5>& actives_)
        : pos(pos_), actives(actives_) {}

    friend bool operator==(const LevelTile&, const LevelTile&) = default;
};
