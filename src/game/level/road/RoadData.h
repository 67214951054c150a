#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3Int.h"
#include "game/level/road/RoadDir.h"

#include <vector>

// One cell of a road on the integer lattice.
class RoadData {
public:
    RoadDir dir = RoadDir::F;                                // the move from this cell to the next
    engine::Vector3Int pos;                                  // lattice position
    engine::Quaternion rot = engine::Quaternion::Identity(); // look rotation of the step that arrived here

    RoadData() = default;
    RoadData(RoadDir dir_, const engine::Vector3Int& pos_, const engine::Quaternion& rot_)
        : dir(dir_), pos(pos_), rot(rot_) {}
};

using RoadDatas = std::vector<RoadData>;
