/*
 * Checks integer vector arithmetic, rounding, conversions, ordering, hashing and index checks.
 * Tables hold Vector3Int rows, and several loops cut the same row down to Vector2Int so that both
 * types must agree.
 */
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <unordered_set>

#include "NearExpect.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

namespace {

TEST(VectorInt, ArithmeticIsExactAndDivisionTruncates) {
    struct Case {
        Vector3Int a;
        int divisor;
        Vector3Int quotient;
    };
    // Truncation goes towards zero, so -7 / 2 is -3 and not the floored -4. A zero divisor gives
    // the zero vector instead of an integer division trap.
    const Case cases[] = {
        {{7, -7, 6}, 2, {3, -3, 3}}, {{7, 7, 7}, 0, {0, 0, 0}}, {{-1, 5, 0}, -1, {1, -5, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.a / c.divisor, c.quotient);
        EXPECT_EQ(Vector2Int(c.a) / c.divisor, Vector2Int(c.quotient));
    }
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int(1, 1, 1) * 2, Vector3Int(3, 4, 5));
    EXPECT_EQ(Vector3Int(1, 2, 3) * Vector3Int(2, 3, 4), Vector3Int(2, 6, 12));
    EXPECT_EQ(-Vector2Int(1, -2), Vector2Int(-1, 2));
    EXPECT_EQ(Vector3Int::Left() + Vector3Int::Back() + Vector3Int::Down(), -Vector3Int::One());
    EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Int::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_EQ(Vector3Int(5, -5, 2).Clamped({0, 0, 0}, {3, 3, 3}), Vector3Int(3, 0, 2));
    EXPECT_EQ(Vector2Int::Min({1, 5}, {2, 3}), Vector2Int(1, 3));
    EXPECT_EQ(Vector3Int::Max({1, 5, 0}, {2, 3, 0}), Vector3Int(2, 5, 0));
}

TEST(VectorInt, ConversionsAndRounding) {
    const Vector2 f = Vector2Int(2, -3);
    EXPECT_TRUE(Near(f, {2, -3}));
    const Vector3 g = Vector3Int(1, 2, 3);
    EXPECT_TRUE(Near(g, {1, 2, 3}));
    EXPECT_EQ(Vector3Int(Vector2Int(1, 2), 7), Vector3Int(1, 2, 7));

    struct Case {
        Vector3 v;
        Vector3Int floor, ceil, round;
    };
    // Ties round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Floor goes
    // down for negatives too, so -2.5 becomes -3 and -0.6 becomes -1.
    const Case cases[] = {
        {{2.5f, -2.5f, 3.5f}, {2, -3, 3}, {3, -2, 4}, {2, -2, 4}},
        {{0.4f, -0.6f, 7}, {0, -1, 7}, {1, 0, 7}, {0, -1, 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vector3Int::FloorToInt(c.v), c.floor);
        EXPECT_EQ(Vector3Int::CeilToInt(c.v), c.ceil);
        EXPECT_EQ(Vector3Int::RoundToInt(c.v), c.round);
        EXPECT_EQ(Vector2Int::RoundToInt(Vector2(c.v)), Vector2Int(c.round));
    }
}

TEST(VectorInt, KeysOrderedAndHashedContainers) {
    // Equal keys must hash alike as well as compare equal, or the repeated {1, 2, 3} would be kept
    // twice.
    std::unordered_set<Vector3Int> seen{{1, 2, 3}, {1, 2, 3}, {3, 2, 1}};
    EXPECT_EQ(seen.size(), 2u);
    std::unordered_set<Vector2Int> cells{{0, 0}, {0, 1}, {1, 0}, {0, 0}};
    EXPECT_EQ(cells.size(), 3u);
    std::map<Vector2Int, int> byCell{{{1, 0}, 1}, {{0, 5}, 2}};
    EXPECT_EQ(byCell.begin()->second, 2); // x first
    // x ties at 0, so y decides with 1 < 2, and the larger z on the left is not consulted.
    EXPECT_LT(Vector3Int(0, 1, 9), Vector3Int(0, 2, 0));

    Vector3Int v{1, 2, 3};
    v[1] = 8;
    EXPECT_EQ(v.y, 8);
    // Three components mean indices 0 to 2, so the first index past the end must throw.
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2Int()[2], std::out_of_range);
}

} // namespace
