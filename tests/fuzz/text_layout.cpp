// Text layout: any (rich) UTF-8 text, wrapped or not, lays out into glyphs inside its block,
// on lines in order, with finite sizes.
#include "FuzzCheck.h"

#include "engine/gui/TextGenerator.h"
#include "engine/text/Utf8.h"

#include <cmath>
#include <cstdint>
#include <string_view>

// The first three bytes choose the settings and the rest is the text, so shorter inputs are
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static engine::TextGenerator gen;
    engine::TextSettings s;
    s.fontSize = 4 + data[0] % 60;
    s.wordWrap = data[1] & 1;
    s.richText = data[1] & 2;
    s.wrapWidth = float(data[2]) * 2.0f;
    // Takes bits 2 to 4, since >> binds tighter than &: a byte of 0x13 gives wrapping, rich text
    // and alignment 4.
    s.alignment = static_cast<engine::TextAnchor>(data[1] >> 2 & 7);
    std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    engine::Vector2 block = gen.Layout(text, s);
    FUZZ_CHECK(std::isfinite(block.x) && std::isfinite(block.y) && block.x >= 0 && block.y >= 0);
    FUZZ_CHECK(gen.Glyphs().size() <= engine::utf8::Length(text));
    int line = 0;
    for (const engine::PlacedGlyph& g : gen.Glyphs()) {
        FUZZ_CHECK(std::isfinite(g.x0) && std::isfinite(g.y0) && std::isfinite(g.x1) && std::isfinite(g.y1));
        // Line numbers may repeat or rise but not fall: 0, 0, 1 passes, while 0, 1, 0 stops the
        // run.
        FUZZ_CHECK(g.line >= line && g.line < gen.LineCount());
        line = g.line;
    }
    float x = 0, top = 0, height = 0;
    // The index one past the last glyph asks for the caret at the end; with no glyphs it is 0.
    gen.CaretAt(int(gen.Glyphs().size()), x, top, height);
    FUZZ_CHECK(std::isfinite(x) && std::isfinite(top) && height >= 0);
    return 0;
}
