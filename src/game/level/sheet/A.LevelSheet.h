#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "game/level/sheet/LevelTile.h"

#include <optional>
#include <vector>

namespace engine {
class Texture;
}

// Levels drawn as pictures, one pixel per cell, many to a sheet. Each level is framed by a
// one-pixel rectangle in a border colour; levels count from 1 left to right along a band of
// frames and bands from top to bottom, the sheet's top row left free. Picture coordinates count
// rows from the top; pixel lists are the engine's, bottom row first.
namespace A {

// The pixels inside the frame of level `level`, bottom row first, with its size; no list and a
// size of (0, 0) when the sheet has no such level.
std::optional<std::vector<engine::Color>> TexGetLevelColors(const engine::Texture& tex,
                                                            const engine::Color& borderCol, int level,
                                                            engine::Vector2Int& size);

// The tiles of a level picture, rows from the top, left to right: a cell is filled when its
// colour is not `emptyCol`. isCorner also marks outer corners of empty cells between two filled
// edge neighbours and the corners of filled cells that only touch diagonally.
std::vector<LevelTile> TexGetTiles(const std::vector<engine::Color>& colors, const engine::Vector2Int& size,
                                   const engine::Color& emptyCol, bool isCorner);

// Width and height of the run of the colour at (x, y), rightwards and downwards.
engine::Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<engine::Color>& colors);

// Index of (x, y), y counted from the top, in a w x h bottom-row-first pixel list.
constexpr int TexGetIdx(int x, int y, int w, int h) {
    return x + (h - 1 - y) * w;
}

} // namespace A
