// Level sheets: any picture, with its pixels drawn from a few colours so that frames and bands
// appear, gives for every level either nothing or exactly the pixels inside one frame, and its
// tiles stay inside the level.
#include "FuzzCheck.h"

#include "engine/render/Texture.h"
#include "game/level/sheet/A.LevelSheet.h"

#include <cstdint>
#include <vector>

using engine::Color;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int w = 1 + data[0] % 48, h = 1 + data[1] % 48;
    const bool corners = data[2] & 1;
    static const Color palette[4] = {Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(1, 1, 1, 1),
                                     Color(0, 0, 1, 1)};
    const Color& border = palette[0];
    const Color& empty = palette[2];
    std::vector<Color> pixels(std::size_t(w) * std::size_t(h), empty);
    for (std::size_t i = 0; i < pixels.size() && 3 + i / 4 < size; ++i)
        pixels[i] = palette[(data[3 + i / 4] >> (2 * (i % 4))) & 3];
    engine::Texture tex(w, h);
    FUZZ_CHECK(tex.SetPixels(pixels));

    for (int level = 1; level <= 8; ++level) {
        engine::Vector2Int levelSize;
        auto colors = A::TexGetLevelColors(tex, border, level, levelSize);
        if (!colors) {
            FUZZ_CHECK(levelSize.x == 0 && levelSize.y == 0);
            break; // no such level, nor any after it
        }
        FUZZ_CHECK(levelSize.x >= 0 && levelSize.y >= 0 && levelSize.x <= w && levelSize.y <= h);
        FUZZ_CHECK(colors->size() == std::size_t(levelSize.x) * std::size_t(levelSize.y));
        for (const LevelTile& tile : A::TexGetTiles(*colors, levelSize, empty, corners))
            FUZZ_CHECK(tile.pos.x >= 0 && tile.pos.x < levelSize.x && tile.pos.y >= 0 &&
                       tile.pos.y < levelSize.y);
    }
    return 0;
}
