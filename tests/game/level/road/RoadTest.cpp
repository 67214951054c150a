#include "engine/core/Random.h"
#include "game/level/road/A.Road.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::Vector3Int;
using D = RoadDir;

std::vector<Vector3Int> Positions(const RoadDatas& datas) {
    std::vector<Vector3Int> out;
    for (const RoadData& d : datas) out.push_back(d.pos);
    return out;
}

struct ChainCase {
    std::vector<RoadDir> dirs;
    std::vector<Vector3Int> positions;
};

TEST(RoadTest, ChainsFromMoveListsTurnClimbAndFall) {
    const std::vector<ChainCase> cases = {
        {{D::F, D::F, D::F}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
        {{D::R, D::F, D::F}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {{D::FU, D::F, D::FD, D::F}, {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 2, 3}}},
        {{D::LU, D::F, D::F}, {{0, 0, 0}, {-1, 1, 0}, {-2, 2, 0}}},
        // Without the collision test a chain may cross itself.
        {{D::L, D::L, D::L, D::L, D::F}, {{0, 0, 0}, {-1, 0, 0}, {-1, 0, -1}, {0, 0, -1}, {0, 0, 0}}},
        // Two climbs turn the heading straight up; the moves after it still land on the lattice.
        {{D::FU, D::FU, D::F, D::FD, D::FD}, {{0, 0, 0}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 2}}},
    };
    for (const ChainCase& c : cases) {
        const RoadDatas datas = A::RoadDirs2Datas(c.dirs);
        EXPECT_EQ(Positions(datas), c.positions);
        for (size_t i = 0; i < datas.size(); ++i) EXPECT_EQ(datas[i].dir, c.dirs[i]);
    }
    for (const RoadData& d : A::RoadDirs2Datas({D::F, D::F, D::F}))
        EXPECT_EQ(d.rot, engine::Quaternion::Identity());
    const RoadDatas turned = A::RoadDirs2Datas({D::R, D::F});
    const engine::Vector3 forward = turned[1].rot * engine::Vector3::Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
}

TEST(RoadTest, NoMiddlePartGivesStraightStartAndEnd) {
    for (const auto& [n, staF, endF] : {std::tuple{5, 3, 2}, {4, 3, 2}, {0, 2, 1}}) {
        const RoadDatas datas = A::RoadCreateDatas(n, staF, endF);
        ASSERT_EQ(datas.size(), static_cast<size_t>(staF + endF));
        for (int i = 0; i < staF + endF; ++i) {
            EXPECT_EQ(datas[static_cast<size_t>(i)].pos, Vector3Int(0, 0, i));
            EXPECT_EQ(datas[static_cast<size_t>(i)].dir, D::F);
        }
    }
    EXPECT_TRUE(A::RoadCreateDatas(0, 0, 0).empty());
}

// Each searched cell was free when it was laid: no shared point, and none of the ramp rules broken
// against any earlier cell (a climb claims the point above it, a fall the point below, and two
// ramps never meet head-on within two levels). The straight end cells only share no point.
void ExpectNoOverlap(const RoadDatas& datas, size_t endF) {
    const Vector3Int up{0, 1, 0};
    for (size_t i = 0; i < datas.size(); ++i) {
        if (i >= datas.size() - endF) {
            for (size_t j = 0; j < i; ++j) EXPECT_NE(datas[j].pos, datas[i].pos) << j << ", " << i;
            continue;
        }
        const Vector3Int p = datas[i].pos;
        const RoadDir d = datas[i].dir;
        for (size_t j = 0; j < i; ++j) {
            const Vector3Int a = datas[j].pos;
            const RoadDir e = datas[j].dir;
            EXPECT_NE(a, p) << "cells " << j << " and " << i;
            if (RoadDirs::IsUp(d)) {
                EXPECT_FALSE(a == p + up || (a == p + up + up && RoadDirs::IsDown(e))) << j << ", " << i;
            } else if (RoadDirs::IsLevel(d)) {
                EXPECT_FALSE((a == p + up && RoadDirs::IsDown(e)) || (a == p - up && RoadDirs::IsUp(e)))
                    << j << ", " << i;
            } else {
                EXPECT_FALSE(a == p - up || (a == p - up - up && RoadDirs::IsUp(e))) << j << ", " << i;
            }
        }
    }
}

TEST(RoadTest, RandomRoadsAreWholeFreeOfOverlapAndRepeatable) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        const RoadDatas datas = A::RoadCreateDatas(10, 3, 2);
        ASSERT_EQ(datas.size(), 10u);
        // The first two middle cells continue straight on from the start cells.
        EXPECT_EQ(datas[3].pos, Vector3Int(0, 0, 3));
        EXPECT_EQ(datas[4].pos, Vector3Int(0, 0, 4));
        EXPECT_EQ(datas[3].dir, D::F);
        ExpectNoOverlap(datas, 2);
        // Each cell follows from its predecessors and their moves.
        for (size_t i = 2; i < datas.size(); ++i)
            EXPECT_EQ(datas[i].pos, A::RoadCurPos(datas[i - 1].dir, datas[i - 2].pos, datas[i - 1].pos));
    }
    engine::Random::Seed(77);
    const RoadDatas a = A::RoadCreateDatas(200, 2, 2);
    engine::Random::Seed(77);
    const RoadDatas b = A::RoadCreateDatas(200, 2, 2);
    ASSERT_EQ(a.size(), 200u);
    EXPECT_EQ(Positions(a), Positions(b));
    ExpectNoOverlap(a, 2);
}

TEST(RoadTest, RampsClaimTheSpaceTheyPassThrough) {
    const Vector3Int back{0, 0, -1}, origin{0, 0, 0};
    // The next cell after the origin heading +z is (0, 0, 1).
    const RoadDatas above = {RoadData(D::F, {0, 1, 1}, {})};
    EXPECT_TRUE(A::RoadIsOverlap(D::F, back, origin, {D::FU}, above)); // a climb claims the point above
    EXPECT_FALSE(A::RoadIsOverlap(D::F, back, origin, {D::F}, above));
    const RoadDatas fallingAbove = {RoadData(D::FD, {0, 1, 1}, {})};
    EXPECT_TRUE(A::RoadIsOverlap(D::F, back, origin, {D::F}, fallingAbove));
    const RoadDatas climbingBelow = {RoadData(D::FU, {0, -1, 1}, {})};
    EXPECT_TRUE(A::RoadIsOverlap(D::F, back, origin, {D::F}, climbingBelow));
    EXPECT_TRUE(A::RoadIsOverlap(D::F, back, origin, {D::FD}, {RoadData(D::F, {0, -1, 1}, {})}));
    const RoadDatas headOn = {RoadData(D::FD, {0, 2, 1}, {})};
    EXPECT_TRUE(A::RoadIsOverlap(D::F, back, origin, {D::FU}, headOn));
    EXPECT_FALSE(A::RoadIsOverlap(D::F, back, origin, {D::FU}, {RoadData(D::F, {0, 2, 1}, {})}));
    // The two cells beyond the move count too.
    EXPECT_TRUE(A::RoadIsOverlap(D::F, back, origin, {D::F, D::F, D::F}, {RoadData(D::F, {0, 0, 3}, {})}));
}

TEST(RoadTest, BoxedInSearchFailsCleanly) {
    // A wall of cells three ahead: every move from the origin runs into it within its two cells of
    // look-ahead, or into the cells beside and above and below.
    RoadDatas datas;
    for (int x = -4; x <= 4; ++x)
        for (int y = -4; y <= 4; ++y)
            for (int z = -4; z <= 4; ++z)
                if (std::max({std::abs(x), std::abs(y), std::abs(z)}) == 2)
                    datas.emplace_back(D::F, Vector3Int(x, y, z), engine::Quaternion::Identity());
    const size_t before = datas.size();
    bool isDone = false;
    A::RoadCreateData(D::F, D::F, {0, 0, -1}, {0, 0, 0}, 0, 5, datas, isDone);
    EXPECT_FALSE(isDone);
    EXPECT_EQ(datas.size(), before);
}

TEST(RoadTest, AddDatasReportsTheLastCell) {
    RoadDatas datas;
    RoadDir dir = D::F;
    Vector3Int prv, cur;
    A::RoadAddDatas(D::F, {0, 0, -1}, {0, 0, 0}, {D::R, D::F, D::FU}, datas, dir, prv, cur);
    EXPECT_EQ(Positions(datas), (std::vector<Vector3Int>{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}));
    EXPECT_EQ(dir, D::FU);
    EXPECT_EQ(prv, Vector3Int(1, 0, 1));
    EXPECT_EQ(cur, Vector3Int(2, 0, 1));
}

} // namespace
