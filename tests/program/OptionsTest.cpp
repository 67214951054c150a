/*
 * Checks command-line parsing through Options::Read, which fills an Options object and returns an
 * empty string on success or one line of error text. The tests compare parsed fields, exact error
 * wording and the order of rows in the usage text. The temporary directory supplies two bad paths:
 * a plain file where a directory is expected, and a recording that does not exist.
 */
#include "program/Options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using program::Options;

TEST(ProgramOptions, GameOptionsReachTheirFieldsAndTheEngineOptionsTheEngines) {
    Options o;
    // Covers both ways of giving a value: as the next argument (--levels 3) and after an equals
    // sign (--seed=4).
    EXPECT_EQ(Options::Read({"--autoplay", "--levels", "3", "--seed=4", "--headless"}, o), "");
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.levels, 3);
    EXPECT_TRUE(o.levelsGiven);
    EXPECT_EQ(o.engine.seed, 4u);
    EXPECT_TRUE(o.engine.headless);
    // Needs its own object and argument list, since --demo together with --autoplay is an error.
    Options d;
    EXPECT_EQ(Options::Read({"--demo", "--frames", "5"}, d), "");
    EXPECT_TRUE(d.demo);
    EXPECT_EQ(d.engine.frames, 5);
}

TEST(ProgramOptions, EveryProblemIsOneLine) {
    namespace fs = std::filesystem;
    const fs::path plain = fs::temp_directory_path() / "forge-runner-options-test-plain";
    // The unnamed stream creates an empty file and closes it at the end of the statement, so the
    // path exists but is not a directory.
    std::ofstream(plain) << "";
    const std::string missing = (fs::temp_directory_path() / "forge-runner-options-test-none.frr").string();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option: '--bogus' (see --help)"},
        {{"--help", "--bogus"}, "unknown option: '--bogus' (see --help)"},
        {{"--levels", "0"},
         "invalid value for --levels: '0' (expected a whole number 1..100000) (see --help)"},
        {{"--levels", "3"}, "--levels is the pilot's: add --autoplay"},
        {{"--demo", "--autoplay"}, "--demo has no pilot: leave out --autoplay"},
        {{"--headless", "--screenshot", "s.png"}, "--screenshot needs rendering: leave out --headless"},
        {{"--data-dir", plain.string()},
         "invalid value for --data-dir: '" + plain.string() + "' is not a directory (see --help)"},
        {{"--replay", "r.frr", "--record", "x.frr"}, "--replay plays a recording: leave out --record"},
        {{"--replay", "r.frr", "--autoplay"}, "--replay feeds the recorded input: leave out --autoplay"},
        {{"--replay", "r.frr", "--demo"}, "--replay starts where the recording did: leave out --demo"},
        {{"--replay", "r.frr", "--seed", "1"}, "--replay uses the recorded seed: leave out --seed"},
        {{"--replay", "r.frr", "--remote-config", "rc.json"},
         "--replay uses the recorded remote configuration: leave out --remote-config"},
        {{"--level-report", "5-2"},
         "invalid value for --level-report: '5-2' (expected FROM-TO, e.g. 1-20) (see --help)"},
        // A control character in a bad value is shown escaped, never sent to the terminal.
        {{"--level-report", "1-\x1b[2J"},
         "invalid value for --level-report: '1-\\x1b[2J' (expected FROM-TO, e.g. 1-20) (see --help)"},
    };
    // A fresh Options for each case keeps fields set by one from reaching the next. The failure
    // message adds the last argument because several cases share their first.
    for (const auto& [args, error] : cases) {
        Options o;
        EXPECT_EQ(Options::Read(args, o), error) << args[0] << " " << args.back();
    }
    Options r;
    std::string err = Options::Read({"--replay", missing}, r);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the reason after the colon open.
    EXPECT_EQ(err.rfind("cannot replay '" + missing + "': ", 0), 0u) << err;
    EXPECT_FALSE(r.recording);
    // Help and the version are answered whatever else the line asks for.
    Options h;
    // Without --help this line would fail for --levels lacking --autoplay and for a data directory
    // that is a plain file. An unknown option is still an error beside --help, as the second case
    // above shows.
    EXPECT_EQ(Options::Read({"--help", "--levels", "3", "--data-dir", plain.string()}, h), "");
    EXPECT_TRUE(h.help);
    fs::remove(plain);
}

TEST(ProgramOptions, UsageListsEveryOptionInItsOrder) {
    const std::string usage = Options::Usage();
    EXPECT_EQ(usage.rfind("usage: forge-runner [options]\n\noptions:\n", 0), 0u);
    std::size_t at = 0;
    for (const char* row :
         {"--help", "--version", "--headless", "--frames N", "--size WxH", "--screenshot FILE", "--seed S",
          "--data-dir DIR", "--remote-config FILE", "--autoplay", "--mute", "--demo", "--tap X,Y@F",
          "--record FILE", "--replay FILE", "--levels N"}) {
        // Starting from the previous row's position makes a row that is listed too early count as
        // missing. The spaces on both sides stop a match inside a longer option name.
        std::size_t found = usage.find(std::string("  ") + row + " ", at);
        ASSERT_NE(found, std::string::npos) << row;
        at = found;
    }
}
