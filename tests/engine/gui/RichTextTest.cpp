/*
 * Tests how markup in a string becomes styled spans, and that broken markup stays visible as
 * typed. Runs parses a string from a fixed base style and cuts the source text at the span
 * offsets; Visible joins those pieces into what a reader would see. Comparing visible text covers
 * which tags are hidden, while comparing runs covers size, colour, bold and italic.
 */
#include "engine/gui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using engine::RichSpan;
using engine::RichText;

namespace {

struct TextRun {
    std::string text;
    int size;
    Color color;
    bool bold, italic;
};

// Spans hold offsets into the source string, with end exclusive, so substr takes end - begin. A
// base of size 20 and white makes an inherited style easy to tell from one set by a tag.
std::vector<TextRun> Runs(const std::string& s, bool rich = true) {
    RichSpan base;
    base.size = 20;
    base.color = Color::White();
    std::vector<RichSpan> spans;
    RichText::Parse(s, rich, base, spans);
    std::vector<TextRun> out;
    for (const RichSpan& r : spans)
        out.push_back({s.substr(r.begin, r.end - r.begin), r.size, r.color, r.bold, r.italic});
    return out;
}

std::string Visible(const std::string& s) {
    std::string v;
    for (const TextRun& r : Runs(s)) v += r.text;
    return v;
}

TEST(RichText, TagsAreHiddenOnlyWhenClosed) {
    struct Case {
        const char* in;
        const char* shown;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> rest", "bold rest"},
        {"<b>unclosed", "<b>unclosed"},
        {"stray</i> close", "stray</i> close"},
        {"<color=whitte>[12m]</color>", "[12m]"},
        {"<color=red>open", "<color=red>open"},
        {"<size=30>big</size><size=x>no</size>", "big<size=x>no</size>"},
        {"<b><i>x</b></i>", "<i>x</i>"}, // </b> closes b; the inner <i> was never closed
        {"a < b > c", "a < b > c"},
        {"<u>under</u>", "<u>under</u>"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Visible(c.in), c.shown) << c.in;
    // With rich text off even a properly closed tag stays in the text.
    EXPECT_EQ(Runs("<b>x</b>", false).front().text, "<b>x</b>");
}

// Inputs that made parsing quadratic: each '<' looking for a far '>', each close searching a
// deep stack of opens of another kind. Both are plain text.
TEST(RichText, PathologicalMarkupIsPlainText) {
    // About a million '<' before the single '>', so a fresh scan from every '<' would take far too
    // long.
    const std::string manyOpens = std::string(1 << 20, '<') + ">";
    std::string mismatched;
    for (int i = 0; i < 50000; ++i) mismatched += "<b>";
    for (int i = 0; i < 50000; ++i) mismatched += "</i>";
    // The cast gives both pointers the same const type, which the braced list needs to deduce its
    // element type.
    for (const std::string* s : {&manyOpens, static_cast<const std::string*>(&mismatched)}) {
        std::vector<TextRun> runs = Runs(*s);
        // Rejected tags must not split the text: one run has to cover the whole input.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text.size(), s->size());
    }
    // The last of many opens is closed; those before it stay text.
    std::string nested = std::string(1000, '<') + "<b>x</b>";
    EXPECT_EQ(Visible(nested), std::string(1000, '<') + "x");
}

TEST(RichText, StylesOfTheRuns) {
    auto runs = Runs("a<b>b<i>c</i></b><size=40>d</size><color=#ff000080>e</color><color=lime>f</color>");
    // One run per letter a to f, as the style changes at every letter.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_EQ(runs[3].size, 40);
    EXPECT_EQ(runs[3].text, "d");
    // The last two hex digits are alpha: 80 is 128, so 128 / 255.
    EXPECT_EQ(runs[4].color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(runs[5].color, Color(0, 1, 0, 1));

    // An unknown name keeps the colour in force, also inside another colour.
    auto kept = Runs("<color=#0000ff>x<color=whitte>y</color></color>");
    EXPECT_EQ(Visible("<color=#0000ff>x<color=whitte>y</color></color>"), "xy");
    for (const TextRun& r : kept) EXPECT_EQ(r.color, Color(0, 0, 1, 1));

    // Starts from a known colour so the check after the three failures can show that a failed
    // parse leaves its output untouched.
    Color c = Color::Black();
    EXPECT_FALSE(RichText::ParseColor("#12345", c));
    EXPECT_FALSE(RichText::ParseColor("#gg0000", c));
    EXPECT_FALSE(RichText::ParseColor("whitte", c));
    EXPECT_EQ(c, Color::Black());
    // Colour names match regardless of case.
    EXPECT_TRUE(RichText::ParseColor("White", c));
    EXPECT_EQ(c, Color::White());
}

} // namespace
