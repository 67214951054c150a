/*
 * These tests feed argument lists to the command line parser and check the fields it fills or the
 * exact message it returns. Options() ties an option table to one CommandLine object, and Parse
 * writes through that table, so each case that must start from defaults uses a fresh object. An
 * empty string from Parse means success. Otherwise it returns a single line that names the option
 * or the rejected value.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

using engine::CommandLine;

TEST(CommandLine, AcceptsKnownOptions) {
    CommandLine c;
    EXPECT_EQ(CommandLine::Parse({"--headless", "--frames", "300"}, c.Options()), "");
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.frames, 300);

    CommandLine d;
    // A value may be joined with '=' or given as the next argument, and options can come in any
    // order.
    EXPECT_EQ(CommandLine::Parse({"--frames=7", "--mute"}, d.Options()), "");
    EXPECT_EQ(d.frames, 7);
    EXPECT_TRUE(d.mute);
}

TEST(CommandLine, RejectsBadInputWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A number must fill its whole argument, so "12x" is refused and not read as 12. Messages show
    // control characters as escapes, for example a tab as \t.
    const Case cases[] = {
        {{"--fly"}, "unknown option: '--fly'"},
        {{"--frames"}, "missing value for --frames"},
        {{"--frames", "ten"}, "invalid value for --frames: 'ten' (expected a whole number >= 0)"},
        {{"--frames", "-3"}, "invalid value for --frames: '-3' (expected a whole number >= 0)"},
        {{"--frames", "12x"}, "invalid value for --frames: '12x' (expected a whole number >= 0)"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"headless"}, "unknown option: 'headless'"},
        // Control characters in an argument must not break the one-line message.
        {{"--fly\nnext line"}, "unknown option: '--fly\\nnext line'"},
        {{"--frames", "1\x1b[2J"}, "invalid value for --frames: '1\\x1b[2J' (expected a whole number >= 0)"},
        {{"--seed", "\t7"}, "invalid value for --seed: '\\t7' (expected a whole number 0..4294967295)"},
    };
    for (const Case& k : cases) {
        CommandLine c;
        EXPECT_EQ(CommandLine::Parse(k.args, c.Options()), k.error) << k.args[0];
    }
}

TEST(CommandLine, RowsListEveryOption) {
    CommandLine c;
    // Rows is built from the same table that Parse uses. The checks look for substrings, so
    // spacing and descriptions are free to change.
    std::string rows = CommandLine::Rows(c.Options());
    for (const char* name : {"--headless", "--frames N", "--replay FILE"})
        EXPECT_NE(rows.find(name), std::string::npos) << name;
    // The game's own options are the program's, not the engine's.
    EXPECT_EQ(CommandLine::Parse({"--autoplay"}, c.Options()), "unknown option: '--autoplay'");
}

TEST(CommandLine, SizeAndScreenshot) {
    CommandLine c;
    EXPECT_EQ(CommandLine::Parse({"--size", "1280x720", "--screenshot=out/shot.png"}, c.Options()), "");
    EXPECT_EQ(c.width, 1280);
    EXPECT_EQ(c.height, 720);
    EXPECT_EQ(c.screenshot, "out/shot.png");
    // "0x0" and "12x12" have the right form but are refused as well, so sizes have a lower bound
    // above 12.
    for (const char* bad : {"1280", "x720", "1280x", "0x0", "12x12", "-5x100", "100x100x2", "wide"}) {
        CommandLine d;
        EXPECT_EQ(CommandLine::Parse({"--size", bad}, d.Options()),
                  std::string("invalid value for --size: '") + bad + "' (expected WxH, e.g. 720x1280)");
        // A refused value leaves the default width of 720 in place.
        EXPECT_EQ(d.width, 720);
    }
}

TEST(CommandLine, DataDirAndSeed) {
    CommandLine c;
    EXPECT_EQ(CommandLine::Parse({"--data-dir", "/tmp/fr data", "--seed", "4294967295"}, c.Options()), "");
    EXPECT_EQ(c.dataDir, "/tmp/fr data");
    // This is the largest value of a 32-bit unsigned integer. One more must be refused below,
    // where wrapping would turn it into 0.
    EXPECT_EQ(c.seed, 4294967295u);

    CommandLine d;
    EXPECT_EQ(CommandLine::Parse({"--seed=0", "--data-dir=rel/dir"}, d.Options()), "");
    EXPECT_EQ(d.seed, 0u);
    EXPECT_EQ(d.dataDir, "rel/dir");
    CommandLine none;
    // The seed is optional, so an explicit 0 can be told from no seed at all.
    EXPECT_FALSE(none.seed.has_value());
    EXPECT_TRUE(none.dataDir.empty());

    // A separate value that starts with "--" counts as missing, while "-1" is taken as the value
    // and then fails the range check. An empty value after '=' is invalid, not missing.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--seed", "-1"}, "invalid value for --seed: '-1' (expected a whole number 0..4294967295)"},
        {{"--seed", "4294967296"},
         "invalid value for --seed: '4294967296' (expected a whole number 0..4294967295)"},
        {{"--seed", "x"}, "invalid value for --seed: 'x' (expected a whole number 0..4294967295)"},
        {{"--seed"}, "missing value for --seed"},
        {{"--data-dir="}, "invalid value for --data-dir: '' (expected a directory)"},
        {{"--data-dir"}, "missing value for --data-dir"},
        // A forgotten value does not take the next option as a directory name.
        {{"--data-dir", "--headless"}, "missing value for --data-dir"},
        {{"--screenshot", "--frames=3"}, "missing value for --screenshot"},
    };
    for (const auto& [args, error] : bad) {
        CommandLine e;
        EXPECT_EQ(CommandLine::Parse(args, e.Options()), error) << args[0];
    }
    std::string usage = CommandLine::Rows(c.Options());
    EXPECT_NE(usage.find("--data-dir DIR"), std::string::npos);
    EXPECT_NE(usage.find("--seed S"), std::string::npos);
}

TEST(CommandLine, RemoteConfigTakesAFile) {
    CommandLine c;
    EXPECT_EQ(CommandLine::Parse({"--remote-config", "rc.json"}, c.Options()), "");
    EXPECT_EQ(c.remoteConfig, "rc.json");
    CommandLine d;
    EXPECT_EQ(CommandLine::Parse({"--remote-config"}, d.Options()), "missing value for --remote-config");
}

TEST(CommandLine, TapsAreRepeatable) {
    CommandLine c;
    // Each --tap adds an entry in the order given, where a plain option holds one value.
    EXPECT_EQ(CommandLine::Parse({"--tap", "660,100@200", "--tap=10,20@0"}, c.Options()), "");
    ASSERT_EQ(c.taps.size(), 2u);
    EXPECT_EQ(c.taps[0].x, 660);
    EXPECT_EQ(c.taps[0].y, 100);
    EXPECT_EQ(c.taps[0].frame, 200);
    EXPECT_EQ(c.taps[1].frame, 0);
    // The rows leave out a part, add trailing text or a third coordinate, or use a negative or
    // non-numeric value.
    for (const char* bad : {"660,100", "660@200", ",100@2", "1,2@", "1,2@3x", "-1,2@3", "a,b@c", "1,2,3@4"}) {
        CommandLine d;
        EXPECT_EQ(CommandLine::Parse({"--tap", bad}, d.Options()),
                  std::string("invalid value for --tap: '") + bad +
                      "' (expected X,Y@FRAME, e.g. 660,100@200)");
        // A refused tap adds no entry, not even one holding the parts that could be read.
        EXPECT_TRUE(d.taps.empty());
    }
}
