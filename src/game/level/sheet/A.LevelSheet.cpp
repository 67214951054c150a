/*
 * Turns one level of a picture sheet into tiles in two steps: TexGetLevelColors finds the level's
 * frame and copies its interior, and TexGetTiles reads such a list, with its size, into bodies and
 * corner pieces. Positions are counted from the top row while the pixel lists start at the bottom
 * one, so lookups by position go through TexGetIdx.
 */
#include "game/level/sheet/A.LevelSheet.h"

#include "engine/render/Texture.h"

namespace A {

namespace {

using engine::Color;
using engine::Vector2Int;

// The eight neighbours in ring order; corner k looks at entries 2k, 2k + 1 and 2k + 2.
constexpr Vector2Int kRing[8] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};

} // namespace

Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<Color>& colors) {
    const Color c = colors[static_cast<size_t>(TexGetIdx(x, y, w, h))];
    // Both runs include the starting pixel, so neither is below 1. Taken at a frame's top left
    // corner they are its outer width and height.
    int width = 0;
    while (x + width < w && colors[static_cast<size_t>(TexGetIdx(x + width, y, w, h))] == c) ++width;
    int height = 0;
    while (y + height < h && colors[static_cast<size_t>(TexGetIdx(x, y + height, w, h))] == c) ++height;
    return {width, height};
}

std::optional<std::vector<Color>> TexGetLevelColors(const engine::Texture& tex, const Color& borderCol,
                                                    int level, Vector2Int& size) {
    const int W = tex.Width();
    const int H = tex.Height();
    const std::vector<Color> pixels = tex.GetPixels();
    auto at = [&](int x, int y) -> const Color& {
        return pixels[static_cast<size_t>(TexGetIdx(x, y, W, H))];
    };
    int found = 0;
    int b = 1;
    while (b < H) {
        int f = 0;
        while (f < W && !(at(f, b) == borderCol)) ++f;
        if (f == W) {
            ++b;
            continue;
        }
        // The first frame of a band sets how many rows are skipped afterwards, so the frames of a
        // band have to share their top row and be no taller than the first.
        int bandHeight = -1;
        while (f < W) {
            if (!(at(f, b) == borderCol)) {
                ++f;
                continue;
            }
            const Vector2Int rect = TexGetRectSize(f, b, W, H, pixels);
            if (bandHeight < 0) bandHeight = rect.y;
            if (++found == level) {
                size = {rect.x - 2, rect.y - 2};
                std::vector<Color> block;
                // A frame without an interior still counts as a level: it gives an empty list, not
                // nullopt, and a size clamped at 0.
                if (size.x <= 0 || size.y <= 0) {
                    size = {std::max(size.x, 0), std::max(size.y, 0)};
                    return block;
                }
                block.reserve(static_cast<size_t>(size.x * size.y));
                // With H = 20, b = 1 and size.y = 4 the interior covers rows 2 to 5 from the top,
                // and row 5 is row 14 from the bottom.
                const int bottom = H - 1 - size.y - b; // bottom-based row of the interior's lowest row
                for (int row = 0; row < size.y; ++row)
                    for (int col = 0; col < size.x; ++col)
                        block.push_back(pixels[static_cast<size_t>((bottom + row) * W + f + 1 + col)]);
                return block;
            }
            // Skips the frame and one column after it. Frames need that gap, since touching top
            // edges would be measured as one run.
            f += rect.x + 1;
        }
        b += bandHeight + 1;
    }
    size = {0, 0};
    return std::nullopt;
}

std::vector<LevelTile> TexGetTiles(const std::vector<Color>& colors, const Vector2Int& size,
                                   const Color& emptyCol, bool isCorner) {
    const int w = size.x;
    const int h = size.y;
    std::vector<LevelTile> tiles;
    // filled() checks positions against w and h but not against the list, so a list that is too
    // short has to end here.
    if (w <= 0 || h <= 0 || colors.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return tiles;
    auto filled = [&](int x, int y) {
        return x >= 0 && x < w && y >= 0 && y < h &&
               !(colors[static_cast<size_t>(TexGetIdx(x, y, w, h))] == emptyCol);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::array<bool, 5> actives{};
            const bool body = filled(x, y);
            actives[0] = body;
            for (int k = 0; k < 4; ++k) {
                // For k = 3 the last entry wraps round to kRing[0] and closes the ring. A y of +1
                // is the next row down in the picture.
                const Vector2Int a = kRing[2 * k], d = kRing[2 * k + 1], c = kRing[(2 * k + 2) % 8];
                const bool A = filled(x + a.x, y + a.y), D = filled(x + d.x, y + d.y),
                           C = filled(x + c.x, y + c.y);
                // An empty cell with its left and lower neighbours filled but the diagonal between
                // them empty gets LF only with isCorner. A filled cell with just that diagonal
                // filled likewise gets LF only then.
                if (isCorner)
                    actives[static_cast<size_t>(k + 1)] = body ? (A || D || C) : (A && C);
                else
                    actives[static_cast<size_t>(k + 1)] = body ? (A || C) : (A && D && C);
            }
            // An empty cell is kept when a corner piece is due, so a tile does not imply a body.
            if (actives[0] || actives[1] || actives[2] || actives[3] || actives[4])
                tiles.emplace_back(Vector2Int(x, y), actives);
        }
    }
    return tiles;
}

} // namespace A
