/*
 * Reads the level table from text and answers with a recipe for a level number. Parse takes one
 * line at a time, and LineReader checks each value against its range and keeps the error with its
 * place. Authored levels are stored in order and returned as written; past the last one, Drawn
 * makes a recipe from the draw settings and a stream seeded by the level number. The limits
 * checked while reading are the ones the drawing code relies on.
 */
#include "content/levels/LevelTable.h"

#include "content/levels/LevelRng.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace content {

namespace {

// The parser finds a section by comparing names over this list, so a new kind must be added here
// as well as to Name, LevelPlan::Length and the builder.
const SectionKind kKinds[] = {SectionKind::Funnel, SectionKind::Gate, SectionKind::Row,
                              SectionKind::Line,   SectionKind::Saws, SectionKind::Lanes,
                              SectionKind::Slide,  SectionKind::Bars, SectionKind::Armour};

// One line being read: its words and where it stands, for the error.
struct LineReader {
    std::string where; // "FILE:LINE"
    std::string error;

    // Keeps the first error and returns false, so a check can fail and leave in one statement.
    bool Fail(const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }
    bool Number(const std::string& key, const std::string& text, float lo, float hi, float& out) {
        float v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be used up, so "12x" fails, and so do "inf" and "nan", which
        // from_chars accepts. `out` is written only on success.
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
            return Fail(key + " needs a number, not '" + text + "'");
        if (v < lo || v > hi) return Fail(key + "=" + text + " is outside " + Text(lo) + ".." + Text(hi));
        out = v;
        return true;
    }
    // Goes through float, which holds every whole number up to the largest limit used here,
    // 1000000. "3.0" passes and "3.5" does not.
    bool Whole(const std::string& key, const std::string& text, int lo, int hi, int& out) {
        float v = 0;
        if (!Number(key, text, static_cast<float>(lo), static_cast<float>(hi), v)) return false;
        if (v != std::floor(v)) return Fail(key + " needs a whole number, not '" + text + "'");
        out = static_cast<int>(v);
        return true;
    }
    // "3..7" splits at the dots into 3 and 7; a lone "5" sets both ends to 5, a range that never
    // changes along the curve.
    bool Span(const std::string& key, const std::string& text, float lo, float hi, LevelTable::Range& out) {
        std::size_t dots = text.find("..");
        if (dots == std::string::npos) {
            if (!Number(key, text, lo, hi, out.lo)) return false;
            out.hi = out.lo;
            return true;
        }
        return Number(key, text.substr(0, dots), lo, hi, out.lo) &&
               Number(key, text.substr(dots + 2), lo, hi, out.hi);
    }
    bool Kinds(const std::string& key, const std::string& text, std::vector<SectionKind>& out) {
        // A given list replaces the default one instead of adding to it.
        out.clear();
        std::stringstream list(text);
        for (std::string name; std::getline(list, name, ',');) {
            auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](SectionKind k) { return name == LevelRecipe::Name(k); });
            if (it == std::end(kKinds)) return Fail(key + ": unknown section '" + name + "'");
            out.push_back(*it);
        }
        if (out.empty() || out.size() > 12) return Fail(key + " needs 1 to 12 sections");
        return true;
    }
    static std::string Text(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
};

// The upper limits for iron, saws and balls are the numbers of pieces the spawner lays out, since
// LevelLayout can only remove pieces. A key given twice keeps its last value.
bool LevelKey(LineReader& r, const std::string& key, const std::string& value, LevelRecipe& out) {
    if (key == "iron") return r.Whole(key, value, 0, 10, out.iron);
    if (key == "saws") return r.Whole(key, value, 0, 5, out.saws);
    if (key == "balls") return r.Whole(key, value, 0, 7, out.balls);
    if (key == "crowd") return r.Whole(key, value, 0, 20, out.crowd);
    if (key == "boss") return r.Number(key, value, 1, 2.5f, out.boss);
    if (key == "mass") return r.Number(key, value, 1, 5, out.mass);
    if (key == "countdown") return r.Number(key, value, 0, 600, out.countdown);
    if (key == "theme") return r.Whole(key, value, 0, 99, out.theme);
    if (key == "sections") return r.Kinds(key, value, out.sections);
    return r.Fail("unknown key '" + key + "' for a level");
}

bool DrawKey(LineReader& r, const std::string& key, const std::string& value, LevelTable::Draw& out) {
    if (key == "first") return r.Kinds(key, value, out.first);
    if (key == "sections") return r.Kinds(key, value, out.sections);
    if (key == "count") return r.Span(key, value, 1, 12, out.count);
    if (key == "iron") return r.Span(key, value, 0, 10, out.iron);
    if (key == "saws") return r.Span(key, value, 0, 5, out.saws);
    if (key == "balls") return r.Span(key, value, 0, 7, out.balls);
    if (key == "crowd") return r.Span(key, value, 0, 20, out.crowd);
    if (key == "boss") return r.Span(key, value, 1, 2.5f, out.boss);
    if (key == "mass") return r.Span(key, value, 1, 5, out.mass);
    // `ramp` and `themes` start at 1 because Drawn divides by them. `breather` starts at 2, as 1
    // would halve the difficulty of every drawn level.
    if (key == "ramp") return r.Whole(key, value, 1, 1000, out.ramp);
    if (key == "breather") return r.Whole(key, value, 2, 1000, out.breather);
    if (key == "themes") return r.Whole(key, value, 1, 99, out.themes);
    return r.Fail("unknown key '" + key + "' for the draw");
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

// These words are also what the table's text uses for sections, so renaming one makes existing
// tables fail to parse.
const char* LevelRecipe::Name(SectionKind kind) {
    switch (kind) {
    case SectionKind::Funnel:
        return "funnel";
    case SectionKind::Gate:
        return "gate";
    case SectionKind::Row:
        return "row";
    case SectionKind::Line:
        return "line";
    case SectionKind::Saws:
        return "saws";
    case SectionKind::Lanes:
        return "lanes";
    case SectionKind::Slide:
        return "slide";
    case SectionKind::Bars:
        return "bars";
    case SectionKind::Armour:
        return "armour";
    }
    return "?";
}

std::string LevelRecipe::SectionsText() const {
    std::string s;
    for (SectionKind k : sections) s += (s.empty() ? "" : " ") + std::string(Name(k));
    return s;
}

// Stops at the first bad line and returns nothing, so a caller never gets half a table. `error`
// may be null.
std::optional<LevelTable> LevelTable::Parse(const std::string& text, const std::string& file,
                                            std::string* error) {
    LevelTable table;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Comments are cut before the line is split, and blank lines are skipped but still
        // counted, so error line numbers match the file.
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;
        LineReader r{file + ":" + std::to_string(number), {}};
        bool ok = true;
        if (head == "level") {
            std::string n;
            LevelRecipe recipe;
            ok = (words >> n) && r.Whole("level", n, 1, 1000000, recipe.level);
            // Without an error from Whole, the number itself was missing, and the line still needs
            // a message.
            if (!ok && r.error.empty()) r.Fail("a level line starts with its number");
            // Levels must run 1, 2, 3 without gaps, because For finds a level by its index, level
            // - 1.
            if (ok && recipe.level != table.Authored() + 1)
                ok = r.Fail("level " + n + " out of order: expected level " +
                            std::to_string(table.Authored() + 1));
            // Words end at white space, so a list such as "sections=funnel,gate" must have no
            // spaces in it.
            for (std::string word; ok && words >> word;) {
                std::size_t eq = word.find('=');
                ok = eq == std::string::npos ? r.Fail("expected key=value, not '" + word + "'")
                                             : LevelKey(r, word.substr(0, eq), word.substr(eq + 1), recipe);
            }
            // The other fields have defaults; the sections start empty and have to be given.
            if (ok && recipe.sections.empty()) ok = r.Fail("level " + n + " has no sections");
            if (ok) table.authored_.push_back(recipe);
        } else if (head == "draw") {
            // Draw lines all write to the same settings, so they can be split over several lines
            // and stand before or after the levels.
            for (std::string word; ok && words >> word;) {
                std::size_t eq = word.find('=');
                ok = eq == std::string::npos
                         ? r.Fail("expected key=value, not '" + word + "'")
                         : DrawKey(r, word.substr(0, eq), word.substr(eq + 1), table.draw_);
            }
        } else {
            ok = r.Fail("a line starts with 'level' or 'draw', not '" + head + "'");
        }
        if (!ok) {
            if (error) *error = r.error;
            return std::nullopt;
        }
    }
    return table;
}

const LevelTable& LevelTable::Main() {
    // Parsed once, on first use. A bad table is logged and replaced by a default one, so the game
    // still has levels to lay out.
    static const LevelTable table = [] {
        std::string why;
        if (auto t = Parse(MainText(), "data/levels.txt", &why)) return *t;
        engine::Log::Error("LevelTable: " + why);
        return LevelTable{};
    }();
    return table;
}

LevelRecipe LevelTable::For(int level) const {
    if (level < 1) level = 1;
    if (level <= Authored()) return authored_[static_cast<std::size_t>(level - 1)];
    return Drawn(level);
}

LevelRecipe LevelTable::Drawn(int level) const {
    // The seed is the level number alone, and each draw moves the stream on. Adding, removing or
    // reordering a draw below changes the drawn levels that players already know by number.
    LevelRng rng(static_cast<std::uint64_t>(level));
    const Draw& d = draw_;
    // Difficulty from 0 to 1: with 20 authored levels and a ramp of 40, level 30 gets 10 / 40 =
    // 0.25, and from level 60 on it stays at 1.
    float t = std::clamp(static_cast<float>(level - Authored()) / static_cast<float>(d.ramp), 0.0f, 1.0f);
    if (level % d.breather == 0) t *= 0.5f; // a breather
    LevelRecipe r;
    r.level = level;
    // Whole numbers land on either side of the curve, so neighbours differ.
    auto whole = [&](const Range& range) { return static_cast<int>(std::floor(range.At(t) + rng.Unit())); };
    // If the curve stands at 3.25, `whole` gives 3 for a draw below 0.75 and 4 otherwise.
    int count = std::clamp(whole(d.count), 1, 12);
    r.sections.push_back(d.first[static_cast<std::size_t>(rng.Index(static_cast<int>(d.first.size())))]);
    while (static_cast<int>(r.sections.size()) < count) {
        SectionKind k = d.sections[static_cast<std::size_t>(rng.Index(static_cast<int>(d.sections.size())))];
        // No kind follows itself directly. With a single kind to draw from, repeats are let
        // through, or the loop would not end.
        if (k == r.sections.back() && d.sections.size() > 1) continue;
        r.sections.push_back(k);
    }
    // Iron is rounded without a draw, so it follows the curve exactly and takes nothing from the
    // stream.
    r.iron = std::clamp(Round(d.iron.At(t)), 0, 10);
    r.saws = std::clamp(whole(d.saws), 0, 5);
    r.balls = std::clamp(whole(d.balls), 0, 7);
    r.crowd = std::clamp(whole(d.crowd), 0, 20);
    r.boss = d.boss.At(t);
    r.mass = d.mass.At(t);
    // Five levels share a theme: 1 to 5 have theme 0, 6 to 10 theme 1. With 3 themes, level 16 is
    // back at 0.
    r.theme = ((level - 1) / 5) % d.themes;
    // `countdown` is left at 0, so LevelPlan::Of works it out from the length of the level.
    return r;
}

} // namespace content
