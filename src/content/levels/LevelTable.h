#pragma once

#include "content/levels/LevelRecipe.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

// The level table a designer edits (data/levels.txt, built into the program): the authored
// levels one a line, then the rules that draw every later level from the level number.
//
//   level 3  saws=3 balls=4 crowd=6 sections=funnel,lanes
//   draw     first=funnel,gate count=2..7 crowd=6..12 ramp=20 breather=5
//
// Ranges ("lo..hi") are followed from the first drawn level to `ramp` levels later; every
// `breather`-th level is easier.
class LevelTable {
public:
    // The table in `text`; nullopt and `error` as "FILE:LINE: what is wrong" for a bad line.
    static std::optional<LevelTable> Parse(const std::string& text, const std::string& file,
                                           std::string* error);
    // The program's own table. A table that does not read is a build fault: it is refused by
    // the tests, and here the program falls back to an empty one (the drawn levels).
    static const LevelTable& Main();
    // data/levels.txt as the build read it (a source the build generates).
    static const char* MainText();

    // The recipe of level `level` (below 1: level 1).
    LevelRecipe For(int level) const;
    int Authored() const { return static_cast<int>(authored_.size()); }

    struct Range {
        float lo = 0, hi = 0;
        float At(float d) const { return lo + (hi - lo) * d; }
    };
    struct Draw {
        std::vector<SectionKind> first{SectionKind::Funnel};
        std::vector<SectionKind> sections{SectionKind::Gate};
        Range count{2, 6}, iron{10, 10}, saws{3, 5}, balls{4, 7}, crowd{6, 12}, boss{1.45f, 1.9f},
            mass{2, 2.6f};
        int ramp = 20;
        int breather = 5;
        int themes = 7;
    };

private:
    LevelRecipe Drawn(int level) const;

    std::vector<LevelRecipe> authored_;
    Draw draw_;
};

} // namespace content
