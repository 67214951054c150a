#pragma once

#include "game/level/road/RoadData.h"

#include <vector>

// Roads as chains of lattice cells. A road starts at the origin heading +z: two implicit cells
// at (0, 0, -2) and (0, 0, -1) with move F stand before its first cell.
namespace A {

// The road whose cells carry `dirs` in order; nothing stops it from crossing itself.
RoadDatas RoadDirs2Datas(const std::vector<RoadDir>& dirs);

// A random road of n cells: staF straight cells, a middle part found by a depth-first search with
// backtracking that never lays a cell into the road (ramps included), then endF straight cells.
// When no middle part fits, the start cells are followed directly by the end cells.
RoadDatas RoadCreateDatas(int n, int staF, int endF);

// The steps behind them.
engine::Vector3Int RoadCurPos(RoadDir prvDir, const engine::Vector3Int& prvPrvPos,
                              const engine::Vector3Int& prvPos);
engine::Quaternion RoadCurRot(const engine::Vector3Int& prvPos, const engine::Vector3Int& curPos);
// Position of cell i; a negative i gives the implicit cell (0, 0, i).
engine::Vector3Int RoadDatasPos(const RoadDatas& datas, int i);
void RoadCreateData(RoadDir prvDir, RoadDir curDir, const engine::Vector3Int& prvPrvPos,
                    const engine::Vector3Int& prvPos, int iLen, int len, RoadDatas& datas, bool& isDone);
// True when the cells that `dirs` would lay after prvPos collide with `datas`.
bool RoadIsOverlap(RoadDir prvDir, const engine::Vector3Int& prvPrvPos, const engine::Vector3Int& prvPos,
                   const std::vector<RoadDir>& dirs, const RoadDatas& datas);
// Appends the cells of `dirs`; the out-parameters receive the last cell's move, previous position
// and position.
void RoadAddDatas(RoadDir prvDir, const engine::Vector3Int& prvPrvPos, const engine::Vector3Int& prvPos,
                  const std::vector<RoadDir>& dirs, RoadDatas& datas, RoadDir& refCurDir,
                  engine::Vector3Int& refPrvPos, engine::Vector3Int& refCurPos);

} // namespace A
