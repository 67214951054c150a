/*
 * Checks the text helpers for numbers and times, first as plain functions and then through the
 * widgets that show them. A format has its keys replaced by values given in pairs, and a time is
 * written as minutes and seconds. The widget tests pass numbers to Data and read the Text
 * component straight afterwards, without running frames.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/ui/A.Format.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/HudTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keys and values alternate in keyDatas. The views point at string literals, which last for the
// whole program, so they stay valid once the table is built.
struct FormatCase {
    std::string format;
    std::vector<std::string_view> keyDatas;
    std::string expected;
};

// Appending needs exactly two texts. A third one without a partner is ignored for replacing, yet
// it is enough to stop the append, as the two rows with "(x)" show.
TEST(AFormat, FillsReplacesOrAppendsByTheNumberOfTexts) {
    const std::vector<FormatCase> cases = {
        {"LEVEL (data)", {"(data)", "7"}, "LEVEL 7"},
        {"Best ", {"(data)", "7"}, "Best 7"},                // one pair, key missing: appended
        {"(data)+(data)", {"(data)", "2"}, "2+2"},           // every occurrence
        {"LEVEL (data)", {"(data)", "7", "(x)"}, "LEVEL 7"}, // trailing odd text ignored
        {"Best ", {"(data)", "7", "(x)"}, "Best "},          // more than one pair never appends
        {"(a) (b) (a)", {"(a)", "1", "(b)", "2"}, "1 2 1"},
        {"(a) (c)", {"(a)", "1", "(b)", "2", "(c)", "3"}, "1 3"}, // missing keys skipped
        {"keep", {}, "keep"},
        {"keep", {"(data)"}, "keep"},
        {"(a)", {"(a)", "(a)(a)"}, "(a)(a)"}, // a value holding its key is not refilled
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(A::Format(c.format, std::span<const std::string_view>(c.keyDatas)), c.expected) << c.format;
}

// Fractions are cut off and not rounded, so 65.7 counts as 65 seconds. Whole hours are dropped:
// 3661 seconds are 61 minutes and 1 second, which gives 01:01. Times below zero count as zero.
TEST(ATimeStr, WritesMinutesAndSecondsOfTheWholeSeconds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {65.7f, "01:05"},   {0.4f, "00:00"},    {119.0f, "01:59"}, {59 * 60 + 59.9f, "59:59"},
        {3600.0f, "00:00"}, {3661.0f, "01:01"}, {0.0f, "00:00"},   {-3.0f, "00:00"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(A::TimeStr(time), text) << time;
}

class TextWidgets : public GameFixture {};

// With the format left at its default the number stands alone. The number is passed as a single
// pair, so a format without the key gets it at the end.
TEST_F(TextWidgets, FormatTxtWritesTheNumberThroughItsFormat) {
    engine::SceneObject* obj = engine::SceneObject::Create("Score");
    engine::Text* text = obj->AddComponent<engine::Text>();
    FormatTxt* f = obj->AddComponent<FormatTxt>();
    f->txt = text;
    f->Data(12.0f);
    EXPECT_EQ(text->text, "12");
    f->Data(0.5f);
    EXPECT_EQ(text->text, "0.5");
    f->format = "Score: (data)";
    f->Data(12);
    EXPECT_EQ(text->text, "Score: 12");
    f->format = "Kills ";
    f->Data(3);
    EXPECT_EQ(text->text, "Kills 3");

    f->txt = nullptr; // no text: nothing happens
    f->Data(4);
    EXPECT_EQ(text->text, "Kills 3");
}

TEST_F(TextWidgets, HudTimeShowsTheCountdown) {
    engine::SceneObject* obj = engine::SceneObject::Create("Time");
    HudTime* h = obj->AddComponent<HudTime>();
    h->Data(10); // no text: nothing to write, no crash
    h->txt = obj->AddComponent<engine::Text>();
    h->Data(119.5f);
    EXPECT_EQ(h->txt->text, "01:59");
    h->Data(119.1f); // the same second: the same text
    EXPECT_EQ(h->txt->text, "01:59");
    h->Data(118.9f);
    EXPECT_EQ(h->txt->text, "01:58");
    // Written over elsewhere within the same second: shown again.
    h->txt->text = "x";
    // The time is still within second 118, so comparing seconds alone would leave the x standing;
    // the text itself has to be taken into account.
    h->Data(118.2f);
    EXPECT_EQ(h->txt->text, "01:58");
    h->Data(-1);
    EXPECT_EQ(h->txt->text, "00:00");
}

} // namespace
