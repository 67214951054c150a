#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Rich-text markup of labels and screen texts: <b>, <i>, <size=n>, <color=#rrggbb[aa]|name>,
// each closed by </b>, </i>, </size>, </color>. A tag counts only when it is closed (nesting
// as a stack); an unclosed or unmatched tag, or anything else between angle brackets, is
// ordinary text and shown as it is. A colour tag with an unknown name is still a tag (hidden)
// but leaves the colour as it was.
struct RichSpan {
    std::size_t begin = 0, end = 0; // byte range of visible text in the source
    int size = 0;
    Color color;
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // Splits `text` into runs of one style, starting from the base style. Without `rich` the
    // whole text is one run. `out` is cleared first (its capacity is reused).
    static void Parse(std::string_view text, bool rich, const RichSpan& base, std::vector<RichSpan>& out);
    // "#rrggbb", "#rrggbbaa" or a colour name (aqua, black, blue, brown, cyan, darkblue,
    // fuchsia, green, grey, lightblue, lime, magenta, maroon, navy, olive, orange, purple, red,
    // silver, teal, white, yellow). False, leaving `out`, for anything else.
    static bool ParseColor(std::string_view value, Color& out);
};

} // namespace engine
