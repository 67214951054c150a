/*
 * Checks the level table from its text to the finished levels. Parsing is tested first, with the
 * program's own text and with lines that must be refused, each with an exact message. The other
 * tests ask the table for recipes by number and turn some of them into plans, to check that levels
 * are repeatable, can be finished in time, vary and grow longer. Levels 1 to 10 are authored; the
 * higher numbers are drawn.
 */
#include "content/levels/LevelTable.h"
#include "content/levels/LevelPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using content::LevelTable;
using content::SectionKind;

TEST(LevelTableTest, TheProgramsTableReadsWithTenAuthoredLevels) {
    std::string why;
    auto table = LevelTable::Parse(LevelTable::MainText(), "data/levels.txt", &why);
    ASSERT_TRUE(table) << why;
    EXPECT_EQ(table->Authored(), 10);
    EXPECT_EQ(LevelTable::Main().Authored(), 10);
}

TEST(LevelTableTest, ALineThatDoesNotReadIsRefusedNamingFileAndLine) {
    const std::string ok = "level 1 sections=funnel\n";
    const struct {
        std::string text, error;
    } cases[] = {
        {"level 1 sections=funnel,maze\n", "t.txt:1: sections: unknown section 'maze'"},
        {ok + "# note\nlevel 2 saws=6 sections=gate\n", "t.txt:3: saws=6 is outside 0..5"},
        {ok + "level 3 sections=gate\n", "t.txt:2: level 3 out of order: expected level 2"},
        {"level 1 iron=ten sections=funnel\n", "t.txt:1: iron needs a number, not 'ten'"},
        {"level 1 iron=2.5 sections=funnel\n", "t.txt:1: iron needs a whole number, not '2.5'"},
        {"level 1 colour=red sections=funnel\n", "t.txt:1: unknown key 'colour' for a level"},
        {"level 1 iron=3\n", "t.txt:1: level 1 has no sections"},
        {"level\n", "t.txt:1: a level line starts with its number"},
        {"level 1 sections=funnel crowd\n", "t.txt:1: expected key=value, not 'crowd'"},
        {"draw count=0..4\n", "t.txt:1: count=0 is outside 1..12"},
        {"draw ramp=0\n", "t.txt:1: ramp=0 is outside 1..1000"},
        {"levels 1 sections=funnel\n", "t.txt:1: a line starts with 'level' or 'draw', not 'levels'"},
        {"level 1 boss=nan sections=funnel\n", "t.txt:1: boss needs a number, not 'nan'"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(LevelTable::Parse(c.text, "t.txt", &why)) << c.text;
        EXPECT_EQ(why, c.error) << c.text;
    }
}

TEST(LevelTableTest, EveryLevelNumberAlwaysGivesTheSameLevel) {
    std::string why;
    // A second table parsed from the same text: agreement with it shows that a level depends on
    // the text and the number, not on one table object.
    auto again = LevelTable::Parse(LevelTable::MainText(), "data/levels.txt", &why);
    ASSERT_TRUE(again);
    for (int level = 1; level <= 1000; ++level) {
        content::LevelRecipe r = LevelTable::Main().For(level);
        EXPECT_EQ(r, again->For(level)) << level;
        // Asked for a second time, so that a draw which changed with each call would show up.
        EXPECT_EQ(r, LevelTable::Main().For(level)) << level;
        EXPECT_EQ(r.level, level);
        // Each opens with a section that stops a bare blade on the centre line.
        SectionKind first = r.sections.front();
        EXPECT_TRUE(first == SectionKind::Funnel || first == SectionKind::Gate || first == SectionKind::Row ||
                    first == SectionKind::Armour)
            << level;
        content::LevelPlan plan = content::LevelPlan::Of(r);
        // The countdown must leave more than 40 percent over a clean run: a clean run of 20
        // seconds needs more than 28.
        EXPECT_GT(plan.countdown, plan.cleanRun * 1.4f) << level;
        EXPECT_LT(plan.end, 800) << level;
    }
    // Below 1 is level 1; a drawn level is not the one before it.
    EXPECT_EQ(LevelTable::Main().For(0), LevelTable::Main().For(1));
    // Both numbers lie past the ten authored levels, so both recipes are drawn.
    EXPECT_NE(LevelTable::Main().For(11), LevelTable::Main().For(12));
}

TEST(LevelTableTest, TheTutorialLevelsEachDifferFromTheOneBefore) {
    const LevelTable& t = LevelTable::Main();
    for (int level = 2; level <= 10; ++level) {
        content::LevelRecipe a = t.For(level - 1), b = t.For(level);
        // The number is part of the recipe, so it is made equal first; otherwise two neighbours
        // would differ by that alone.
        a.level = b.level;
        EXPECT_NE(a, b) << level;
        // A stricter check than the one above: a change in mass alone, for example, would not
        // pass, since the sections, the saws or the balls must differ.
        EXPECT_NE(a.SectionsText() + std::to_string(a.saws) + std::to_string(a.balls),
                  b.SectionsText() + std::to_string(b.saws) + std::to_string(b.balls))
            << level;
    }
    EXPECT_EQ(t.For(1).SectionsText(), "funnel");
    EXPECT_EQ(t.For(1).saws, 0);
    EXPECT_GT(t.For(10).mass, t.For(9).mass); // the big boss
}

TEST(LevelTableTest, DrawnLevelsGrowLongerOverTheRamp) {
    const LevelTable& t = LevelTable::Main();
    float early = 0, late = 0;
    // Four levels are summed on each side so that one unusually short or long draw does not decide
    // the result. With an early sum of 1000, the late sum has to pass 1200.
    for (int level = 11; level < 15; ++level) early += content::LevelPlan::Of(t.For(level)).bossZ;
    for (int level = 31; level < 35; ++level) late += content::LevelPlan::Of(t.For(level)).bossZ;
    EXPECT_GT(late, early * 1.2f);
}

} // namespace
