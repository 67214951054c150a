/*
 * Checks the level picture helpers on small pictures drawn as text and on a sheet image loaded
 * from disk. Picture turns rows of text into a colour array, and Tiles passes that array on to
 * TexGetTiles with the matching size. Rows are written top first but stored bottom first, so both
 * the building and the checking of colour arrays go through TexGetIdx. The sheet is found under
 * FR_SOURCE_DIR, which the build has to define.
 */
#include "engine/render/Texture.h"
#include "game/level/sheet/A.LevelSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2Int;

const Color kBorder(1, 0, 0, 1);
const Color kEmpty(0, 0, 0, 1);
const Color kGround(0, 1, 0, 1);

// A w x h level picture from rows drawn top first: 'G' ground, anything else empty.
std::vector<Color> Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    std::vector<Color> colors(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            colors[static_cast<size_t>(A::TexGetIdx(x, y, w, h))] =
                rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'G' ? kGround : kEmpty;
    return colors;
}

std::vector<LevelTile> Tiles(const std::vector<std::string>& rows, bool isCorner) {
    return A::TexGetTiles(Picture(rows), {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())},
                          kEmpty, isCorner);
}

// After the position a tile holds whether the cell is ground, then its lower left, lower right,
// upper right and upper left corners. In the L, cell (0, 0) has ground to its right and below, so
// only its upper left corner stays unset. An empty cell is listed only when one of its corners is
// filled.
TEST(LevelSheetTest, TilesMarkBodiesAndCorners) {
    for (bool isCorner : {false, true}) {
        EXPECT_EQ(Tiles({"...", ".G.", "..."}, isCorner),
                  (std::vector<LevelTile>{{{1, 1}, true, false, false, false, false}}));
        // An L of three: the same in both modes, the inner corner filled in.
        EXPECT_EQ(Tiles({"GG", "G."}, isCorner), (std::vector<LevelTile>{
                                                     {{0, 0}, true, true, true, true, false},
                                                     {{1, 0}, true, true, false, false, true},
                                                     {{0, 1}, true, false, false, true, true},
                                                     {{1, 1}, false, false, false, false, true},
                                                 }));
    }
    // Two cells touching only diagonally.
    EXPECT_EQ(Tiles({"G.", ".G"}, false),
              (std::vector<LevelTile>{{{0, 0}, true, false, false, false, false},
                                      {{1, 1}, true, false, false, false, false}}));
    // With isCorner set the two cells join at the point they share: each of the four cells around
    // it gets the corner that faces it, so the two empty cells are listed too.
    EXPECT_EQ(Tiles({"G.", ".G"}, true), (std::vector<LevelTile>{
                                             {{0, 0}, true, false, true, false, false},
                                             {{1, 0}, false, true, false, false, false},
                                             {{0, 1}, false, false, false, true, false},
                                             {{1, 1}, true, false, false, false, true},
                                         }));
    // Called directly, because Tiles reads rows[0] and cannot take an empty picture.
    EXPECT_TRUE(A::TexGetTiles({}, {0, 0}, kEmpty, true).empty());
}

TEST(LevelSheetTest, CutsLevelsOutOfASheetInScanOrder) {
    // levels.png (14 x 12): a band of a 6 x 5 and a 5 x 4 frame on row 1, a second band with a
    // 6 x 5 frame on row 7; red frames, black empty cells, green ground, grey around.
    const auto sheet =
        engine::Texture::Load(std::string(FR_SOURCE_DIR) + "/tests/game/level/sheet/levels.png");
    ASSERT_TRUE(sheet);
    // The frame's top edge is on row 1, so the first inner row is 2 from the top, and 12 - 1 - 2 =
    // 9 from the bottom.
    const Color ground = sheet->GetPixel(1, 9); // level 1's top-left cell, bottom-based row 9

    struct Case {
        int level;
        std::vector<std::string> rows;
    };
    // Levels count from 1, left to right within a band and then down. The frame is not part of the
    // result: 6 x 5 with its border leaves 4 x 3 cells.
    for (const Case& c : std::vector<Case>{
             {1, {"G.GG", "GGG.", "..G."}}, {2, {"G.G", ".G."}}, {3, {"GGGG", "GGGG", "GGGG"}}}) {
        Vector2Int size;
        const auto colors = A::TexGetLevelColors(*sheet, kBorder, c.level, size);
        ASSERT_TRUE(colors) << "level " << c.level;
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        EXPECT_EQ(size, Vector2Int(w, h));
        ASSERT_EQ(colors->size(), static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ((*colors)[static_cast<size_t>(A::TexGetIdx(x, y, w, h))] == ground,
                          c.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'G')
                    << "level " << c.level << " at " << x << ", " << y;
    }
    // Starts at a size no level has, so the zero below must have been written by the failing call.
    Vector2Int size{9, 9};
    EXPECT_FALSE(A::TexGetLevelColors(*sheet, kBorder, 4, size));
    EXPECT_EQ(size, Vector2Int(0, 0));
    size = {9, 9};
    EXPECT_FALSE(A::TexGetLevelColors(*sheet, kBorder, 0, size));
    EXPECT_EQ(size, Vector2Int(0, 0));
}

TEST(LevelSheetTest, RectSizeCountsTheRunToTheEdge) {
    const std::vector<Color> colors = Picture({"GGG.", "G...", "G..G"});
    // The runs go right and down from the cell and stop at another colour or the edge. Only those
    // two lines count: the result is 3 x 3 although (1, 1) is empty.
    EXPECT_EQ(A::TexGetRectSize(0, 0, 4, 3, colors), Vector2Int(3, 3));
    EXPECT_EQ(A::TexGetRectSize(3, 2, 4, 3, colors), Vector2Int(1, 1));
    EXPECT_EQ(A::TexGetRectSize(1, 1, 4, 3, colors), Vector2Int(3, 2)); // the empty run
    // The top row is stored last: (3 - 1 - 0) * 4 + 0 = 8.
    EXPECT_EQ(A::TexGetIdx(0, 0, 4, 3), 8);
}

} // namespace
