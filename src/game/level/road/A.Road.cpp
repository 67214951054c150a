/*
 * Builds roads cell by cell. A cell's position comes from the two cells before it and the move the
 * previous one carries, so its own move only takes effect on the next cell. RoadCurPos and
 * RoadCurRot hold that rule, and both the direct builders and the random search go through them.
 * The search keeps a CellIndex in step with the growing list: it lays a cell, recurses, and takes
 * the cell back when nothing fits behind it.
 */
#include "game/level/road/A.Road.h"

#include "engine/math/Vector3.h"
#include "toolkit/A.h"

#include <array>
#include <unordered_map>

namespace A {

namespace {

using engine::Vector3Int;

constexpr Vector3Int kUp{0, 1, 0};

// Which move classes (down, level, up) the laid cells at each lattice point have, so the search's
// collision test looks up its few neighbours instead of scanning the road.
class CellIndex {
public:
    explicit CellIndex(const RoadDatas& datas) {
        for (const RoadData& d : datas) Add(d);
    }
    // Counts instead of flags: a road may cross itself, so several cells can share a point and
    // removing one must not hide the others. A new entry starts with three zeros.
    void Add(const RoadData& d) { ++cells_[d.pos][Class(d.dir)]; }
    void Remove(const RoadData& d) {
        auto it = cells_.find(d.pos);
        if (it == cells_.end()) return;
        --it->second[Class(d.dir)];
        // Any() only asks whether an entry exists, so one whose counts are all zero has to go.
        if (it->second[0] == 0 && it->second[1] == 0 && it->second[2] == 0) cells_.erase(it);
    }
    bool Any(const Vector3Int& p) const { return cells_.count(p) != 0; }
    bool Has(const Vector3Int& p, int cls) const {
        auto it = cells_.find(p);
        return it != cells_.end() && it->second[cls] > 0;
    }

    static int Class(RoadDir d) { return RoadDirs::IsDown(d) ? 0 : RoadDirs::IsLevel(d) ? 1 : 2; }

private:
    std::unordered_map<Vector3Int, std::array<int, 3>> cells_;
};

constexpr int kDown = 0, kLevel = 1, kUpCls = 2;

// The cells that `dirs` would lay after prvPos, each with the move it carries.
template <class Dirs, class Visit>
void Prospect(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos, const Dirs& dirs,
              Visit&& visit) {
    Vector3Int before = prvPrvPos;
    Vector3Int last = prvPos;
    RoadDir move = prvDir;
    for (RoadDir d : dirs) {
        // The first cell is placed by prvDir, the second by the first entry of dirs, and so on.
        // The last entry places nothing and is only the move its cell carries.
        const Vector3Int cur = RoadCurPos(move, before, last);
        if (visit(cur, d, last)) return;
        before = last;
        last = cur;
        move = d;
    }
}

bool Collides(const CellIndex& index, const Vector3Int& p, RoadDir d) {
    if (index.Any(p)) return true;
    switch (CellIndex::Class(d)) {
    case kUpCls:
        // Climbing needs the point above to be free, and a falling cell two levels up would pass
        // through that same point.
        return index.Any(p + kUp) || index.Has(p + kUp + kUp, kDown);
    case kLevel:
        // A level move at (0, 1, 0) is blocked by a falling cell at (0, 2, 0) or a climbing one at
        // (0, 0, 0); level cells at those points do not block it.
        return index.Has(p + kUp, kDown) || index.Has(p - kUp, kUpCls);
    default:
        return index.Any(p - kUp) || index.Has(p - kUp - kUp, kUpCls);
    }
}

template <class Dirs>
bool IndexedOverlap(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos, const Dirs& dirs,
                    const CellIndex& index) {
    bool hit = false;
    Prospect(prvDir, prvPrvPos, prvPos, dirs, [&](const Vector3Int& p, RoadDir d, const Vector3Int&) {
        hit = Collides(index, p, d);
        return hit;
    });
    return hit;
}

void Search(RoadDir prvDir, RoadDir curDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos, int iLen,
            int len, RoadDatas& datas, CellIndex& index, bool& isDone) {
    if (isDone) return;
    // Tested before a cell is laid, so a search from iLen 0 lays exactly len cells, and a len of 0
    // or less succeeds at once with none.
    if (iLen >= len) {
        isDone = true;
        return;
    }
    const Vector3Int cur = RoadCurPos(prvDir, prvPrvPos, prvPos);
    // The cell itself and two straight cells beyond its move: never a place with no way on.
    const std::array<RoadDir, 3> probe = {curDir, RoadDir::F, RoadDir::F};
    if (IndexedOverlap(prvDir, prvPrvPos, prvPos, probe, index)) return;
    datas.emplace_back(curDir, cur, RoadCurRot(prvPos, cur));
    index.Add(datas.back());

    std::array<RoadDir, RoadDirs::Count> next;
    for (int i = 0; i < RoadDirs::Count; ++i) next[i] = static_cast<RoadDir>(i);
    // The nine moves are tried in random order. Once a deeper call has succeeded, the remaining
    // calls return immediately through isDone.
    A::Shuffle(next);
    for (RoadDir d : next) Search(curDir, d, prvPos, cur, iLen + 1, len, datas, index, isDone);
    // Dead end: the cell leaves index and list together, the index first because it reads the
    // list's last element. The list is then as it was on entry, which the caller's next try
    // depends on.
    if (!isDone) {
        index.Remove(datas.back());
        datas.pop_back();
    }
}

} // namespace

// Rotates the move's offset out of the heading's frame: heading +x with move L turns (-1, 0, 0)
// into (0, 0, 1). The rotated floats are not exact, hence the rounding. The two positions must
// differ, or there is no heading.
Vector3Int RoadCurPos(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos) {
    const engine::Vector3 heading = engine::Vector3(prvPos) - engine::Vector3(prvPrvPos);
    const engine::Quaternion frame = engine::Quaternion::LookRotation(heading, engine::Vector3::Up());
    const engine::Vector3 step = frame * engine::Vector3(RoadDirs::Offset(prvDir));
    return prvPos + Vector3Int::RoundToInt(step);
}

engine::Quaternion RoadCurRot(const Vector3Int& prvPos, const Vector3Int& curPos) {
    return engine::Quaternion::LookRotation(engine::Vector3(curPos) - engine::Vector3(prvPos),
                                            engine::Vector3::Up());
}

Vector3Int RoadDatasPos(const RoadDatas& datas, int i) {
    if (i < 0) return {0, 0, i};
    return datas[static_cast<size_t>(i)].pos;
}

// For {F, R, F} the cells lie at (0, 0, 0), (0, 0, 1) and (1, 0, 1): the R carried by the second
// cell shows in the third.
RoadDatas RoadDirs2Datas(const std::vector<RoadDir>& dirs) {
    RoadDatas datas;
    datas.reserve(dirs.size());
    for (int i = 0; i < static_cast<int>(dirs.size()); ++i) {
        const Vector3Int before = RoadDatasPos(datas, i - 2);
        const Vector3Int last = RoadDatasPos(datas, i - 1);
        const RoadDir move = i == 0 ? RoadDir::F : dirs[static_cast<size_t>(i - 1)];
        const Vector3Int pos = RoadCurPos(move, before, last);
        datas.emplace_back(dirs[static_cast<size_t>(i)], pos, RoadCurRot(last, pos));
    }
    return datas;
}

RoadDatas RoadCreateDatas(int n, int staF, int endF) {
    RoadDatas datas;
    auto appendStraight = [&datas]() {
        const int count = static_cast<int>(datas.size());
        const RoadDir move = datas.empty() ? RoadDir::F : datas.back().dir;
        const Vector3Int before = RoadDatasPos(datas, count - 2);
        const Vector3Int last = RoadDatasPos(datas, count - 1);
        const Vector3Int pos = RoadCurPos(move, before, last);
        datas.emplace_back(RoadDir::F, pos, RoadCurRot(last, pos));
    };
    for (int i = 0; i < staF; ++i) appendStraight();

    const int count = static_cast<int>(datas.size());
    bool isDone = false;
    // With n = 20, staF = 3 and endF = 2 the middle part gets 15 cells, the first of them carrying
    // F. A search without result leaves datas at the start cells.
    RoadCreateData(RoadDir::F, RoadDir::F, RoadDatasPos(datas, count - 2), RoadDatasPos(datas, count - 1), 0,
                   n - staF - endF, datas, isDone);

    // After a middle part, the probe of its last cell has already tested the places of the first
    // two cells laid here.
    for (int i = 0; i < endF; ++i) appendStraight();
    return datas;
}

void RoadCreateData(RoadDir prvDir, RoadDir curDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos,
                    int iLen, int len, RoadDatas& datas, bool& isDone) {
    // Built once from the whole list; Search then updates it cell by cell, so a collision test
    // never rescans the road.
    CellIndex index(datas);
    Search(prvDir, curDir, prvPrvPos, prvPos, iLen, len, datas, index, isDone);
}

bool RoadIsOverlap(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos,
                   const std::vector<RoadDir>& dirs, const RoadDatas& datas) {
    return IndexedOverlap(prvDir, prvPrvPos, prvPos, dirs, CellIndex(datas));
}

void RoadAddDatas(RoadDir prvDir, const Vector3Int& prvPrvPos, const Vector3Int& prvPos,
                  const std::vector<RoadDir>& dirs, RoadDatas& datas, RoadDir& refCurDir,
                  Vector3Int& refPrvPos, Vector3Int& refCurPos) {
    // Prospect copies the positions before the first visit, so the inputs may be the same
    // variables as the out-parameters or refer into datas. Empty dirs leave the out-parameters
    // untouched. No collision is tested here.
    Prospect(prvDir, prvPrvPos, prvPos, dirs,
             [&](const Vector3Int& p, RoadDir d, const Vector3Int& previous) {
                 datas.emplace_back(d, p, RoadCurRot(previous, p));
                 refCurDir = d;
                 refPrvPos = previous;
                 refCurPos = p;
                 return false;
             });
}

} // namespace A
