#include "engine/platform/Prefs.h"

#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/FifoWatchdog.h"
#include "support/Recorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::Prefs;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that comparisons see the exact bytes. A file that cannot be opened gives
// an empty string rather than an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the caller's next line runs.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Matches names that start with the prefix, since rfind from position 0 can find it nowhere else.
// Directory order is unspecified, so callers search the result or first assert that it holds one
// entry.
std::vector<std::string> CorruptFiles(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
            found.push_back(e.path().string());
    return found;
}

// Lets floats be compared by representation: == would call NaN unequal to itself and -0.0 equal to
// 0.0. Copying with memcpy avoids the undefined behaviour of reading a float through an integer
// pointer.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Gives each test its own directory and a store pointed into it. TearDown runs before the members
// are destroyed, so the store has left the path while dir still exists. The log capture collects
// the warnings that tests count and search.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a path
        // without a directory.
        ASSERT_FALSE(dir.Path().empty());
        path = dir.File("prefs.json");
        Prefs::SetPath(path);
        engine::Log::SetEchoLevel(engine::LogLevel::Exception);
    }
    void TearDown() override {
        Prefs::SetPath("");
        engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    }

    // The text of the warnings logged so far, one per line.
    std::string Warnings() const {
        std::string all;
        for (const auto& e : log.Entries())
            if (e.level == engine::LogLevel::Warning) all += e.message + "\n";
        return all;
    }

    TempDir dir;
    std::string path;
    support::LogCapture log;
};

TEST_F(PrefsTest, ValuesSurviveAReloadBitForBit) {
    // Values that a short decimal form or plain JSON numbers could lose: rounding cases, signed
    // zero, the extremes, a denormal, infinities and NaN. 16777217 is 2^24 + 1, which a float
    // cannot hold, so that literal is already rounded to 16777216.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            16777217.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    Prefs::SetInt("Level", 7);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    Prefs::SetString("PlayerName", "Guy \"the\" Smith\n\xC3\xA9");
    Prefs::SetString("", "empty key");

    // Reads see writes at once; nothing is on disk before the flush.
    EXPECT_EQ(Prefs::GetInt("Level"), 7);
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_FALSE(Prefs::IsDirty());
    // A commit goes through a temporary file, and none may remain once Flush has succeeded.
    for (const auto& e : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

    Prefs::Reload();
    // The fallback 99 is not among the stored values, so a lost key cannot pass as a correct read.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(Prefs::GetFloat("f" + std::to_string(i), 99.0f)), Bits(floats[i])) << i;
    EXPECT_EQ(Prefs::GetInt("Level"), 7);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetString("PlayerName"), "Guy \"the\" Smith\n\xC3\xA9");
    EXPECT_EQ(Prefs::GetString(""), "empty key");
    EXPECT_TRUE(CorruptFiles(dir.Path()).empty());
}

TEST_F(PrefsTest, WritesTheFileOnlyWhenSomethingChanged) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Flush());
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    // A flush with nothing pending, or after writes that change nothing, leaves the file alone
    // (every real write renames a new file into place, so the inode would change).
    Prefs::SetInt("a", 1);
    Prefs::DeleteKey("missing");
    EXPECT_FALSE(Prefs::IsDirty());
    ASSERT_TRUE(Prefs::Flush());
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);

    // Exactly one rewrite lies between the two stat calls being compared. The new file is created
    // while the old one still holds its inode, so the numbers must differ; after several rewrites
    // a freed number could come back.
    Prefs::SetInt("a", 2);
    ASSERT_TRUE(Prefs::Flush());
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
}

TEST_F(PrefsTest, ReadsOfAnotherTypeOrAMissingKeyGiveTheFallback) {
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "text");

    // Numbers are not converted between types: the float 2.5 read as an int gives -1, not 2, and
    // below the int 3 read as a float gives -1.5, not 3.0.
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetInt("none", -1), -1);
    EXPECT_EQ(Prefs::GetInt("none"), 0);
    EXPECT_EQ(Prefs::GetFloat("i", -1.5f), -1.5f);
    EXPECT_EQ(Prefs::GetFloat("s", -1.5f), -1.5f);
    EXPECT_EQ(Prefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(Prefs::GetString("i", "fb"), "fb");
    EXPECT_EQ(Prefs::GetString("f", "fb"), "fb");
    EXPECT_EQ(Prefs::GetString("none"), "");
    // HasKey ignores the type, so a key can be present while a typed read of it still returns the
    // fallback.
    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(Prefs::HasKey(key)) << key;
    EXPECT_FALSE(Prefs::HasKey("none"));

    // A write of another type replaces the value, on disk too.
    Prefs::SetString("i", "now text");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    Prefs::SetInt("Level", 4);
    Prefs::SetString("PlayerName", "Guy");
    Prefs::SetFloat("Best", 12.5f);
    ASSERT_TRUE(Prefs::Flush());

    Prefs::DeleteKey("PlayerName");
    EXPECT_FALSE(Prefs::HasKey("PlayerName"));
    ASSERT_TRUE(Prefs::Flush());
    // Without this Reload the check below would only repeat what memory already said.
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("PlayerName"));
    EXPECT_EQ(Prefs::GetInt("Level"), 4);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_EQ(Prefs::GetFloat("Best", 1.0f), 1.0f);
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_FALSE(Prefs::HasKey("Best"));
    // Deleting every key still leaves a file, one without those entries, rather than removing it.
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(PrefsTest, ATruncatedFileIsMovedAsideAndDefaultsAreRead) {
    Prefs::SetInt("Level", 12);
    Prefs::SetFloat("Best", 340.25f);
    Prefs::SetString("PlayerName", "Someone with a long name");
    ASSERT_TRUE(Prefs::Flush());
    const std::string good = ReadText(path);
    ASSERT_GT(good.size(), 10u);

    // Cut points drawn from a fixed seed; the last byte is the final newline, whose loss still
    // leaves valid JSON, so cuts go up to the closing brace.
    uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    // The modulus below yields 0 to size - 2, so each cut loses at least the closing brace and the
    // newline. The fixed ones cover an emptied file, a single byte and the longest text that is
    // still broken.
    std::vector<size_t> cuts = {0, 1, good.size() - 2};
    for (int i = 0; i < 9; ++i) cuts.push_back(next() % (good.size() - 1));

    // Earlier copies stay in the directory, so the count must grow by one per round. Repeated cuts
    // produce identical bytes and must still get a name of their own instead of replacing an
    // earlier copy.
    size_t expectedAside = 0;
    for (size_t cut : cuts) {
        WriteText(path, good.substr(0, cut));
        Prefs::Reload();
        // Clearing the log after Reload loses nothing, because the file is read by the first Get
        // that follows and the warning comes from there.
        log.Clear();
        EXPECT_EQ(Prefs::GetInt("Level", 1), 1) << "cut at " << cut;
        std::string warning = Warnings();
        EXPECT_EQ(Prefs::GetFloat("Best"), 0.0f) << "cut at " << cut;
        EXPECT_EQ(Prefs::GetString("PlayerName", "Player"), "Player") << "cut at " << cut;
        EXPECT_FALSE(fs::exists(path)) << "cut at " << cut;

        std::vector<std::string> aside = CorruptFiles(dir.Path());
        ASSERT_EQ(aside.size(), ++expectedAside) << "cut at " << cut;
        // The warning names the file and where it went; that copy holds the bytes as they were.
        EXPECT_NE(warning.find("'" + path + "'"), std::string::npos) << warning;
        bool named = false;
        // Copies from earlier rounds are still listed, so only the one this warning names is
        // compared with the current cut. The quotes in the search keep a name from matching when
        // it is merely the beginning of a longer one.
        for (const std::string& a : aside)
            if (warning.find("'" + a + "'") != std::string::npos) {
                named = true;
                EXPECT_EQ(ReadText(a), good.substr(0, cut));
            }
        EXPECT_TRUE(named) << warning;
    }

    // The store works from defaults and writes a good file again.
    Prefs::SetInt("Level", 2);
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
}

TEST_F(PrefsTest, FilesThatParseButAreNotPrefsAreMovedAside) {
    const char* texts[] = {
        "", "[1, 2]", "{}", R"({"format": 2, "prefs": {}})", R"({"format": 1, "prefs": []})",
    };
    for (const char* text : texts) {
        WriteText(path, text);
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
        EXPECT_FALSE(fs::exists(path)) << text;
    }
    EXPECT_EQ(CorruptFiles(dir.Path()).size(), std::size(texts));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), int(std::size(texts)));

    // A well-formed file written by hand is read.
    WriteText(path, R"({"format": 1, "prefs": {"a": {"int": -5}, "b": {"float": 0.5}, "c": {"text": "t"}}})");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("a"), -5);
    EXPECT_EQ(Prefs::GetFloat("b"), 0.5f);
    EXPECT_EQ(Prefs::GetString("c"), "t");
}

// One entry that does not read costs that entry only; the original is kept aside as it was.
TEST_F(PrefsTest, ABadEntryIsDroppedAndEveryOtherEntryKept) {
    // Each is valid JSON but not a valid entry. The integers sit where careless narrowing would
    // give a plausible value: 2147483648 is one above the int maximum, 4294967296 is 2^32 and
    // would truncate to 0, and 9223372036854775808 is 2^63, just past the signed 64-bit range. The
    // rest are a number too large for a float, a value of the wrong kind, two types at once, an
    // unknown type and a bare number.
    const char* badEntries[] = {
        R"({"int": 1.5})",
        R"({"int": 2147483648})",
        R"({"int": 4294967296})",
        R"({"int": 18446744073709551615})", // unsigned: must not wrap to -1
        R"({"int": 9223372036854775808})",
        R"({"float": 1e300})",
        R"({"float": "abc"})",
        R"({"int": 1, "text": "x"})",
        R"({"colour": "red"})",
        R"(3)",
    };
    for (const char* bad : badEntries) {
        SCOPED_TRACE(bad);
        // Copies from the previous round are removed so that exactly one is expected below and
        // aside[0] is this round's.
        for (const std::string& f : CorruptFiles(dir.Path())) fs::remove(f);
        // The bad entry sits between two good ones, so the reads below show that loading carries
        // on past it as well as keeping what came before.
        std::string text = std::string(R"({"format": 1, "prefs": {"Level": {"int": 7}, "Best": )") + bad +
                           R"(, "PlayerName": {"text": "Ann"}}})";
        WriteText(path, text);
        Prefs::Reload();
        log.Clear();
        EXPECT_EQ(Prefs::GetInt("Level"), 7);
        EXPECT_EQ(Prefs::GetString("PlayerName"), "Ann");
        EXPECT_FALSE(Prefs::HasKey("Best"));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_NE(Warnings().find("'Best'"), std::string::npos) << Warnings();

        std::vector<std::string> aside = CorruptFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), text);
        EXPECT_NE(Warnings().find(aside[0]), std::string::npos) << Warnings();

        // The next flush writes the entries that read, in the compact form, one line.
        ASSERT_TRUE(Prefs::Flush());
        // No value was set since the load, yet the flush had to write. Dropping an entry therefore
        // counts as a pending change.
        std::string rewritten = ReadText(path);
        EXPECT_EQ(rewritten.find("Best"), std::string::npos) << rewritten;
        // The first newline is also the last character, which proves both the single line and its
        // ending.
        EXPECT_EQ(rewritten.find('\n'), rewritten.size() - 1) << rewritten;
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("Level"), 7);
    }
}

// A key declared to hold one type: an entry of another type in the file is one of the bad
// entries (named, the original set aside), whether the declaration comes before or after the
// file was read; other keys may still hold any type.
TEST_F(PrefsTest, AnEntryOfAnotherTypeThanExpectedIsDroppedLikeABadOne) {
    struct Case {
        const char* entry;
        Prefs::Type type;
    } cases[] = {
        {R"({"float": 4.0})", Prefs::Type::Int},
        {R"({"text": "4"})", Prefs::Type::Int},
        {R"({"int": 4})", Prefs::Type::Float},
        {R"({"int": 4})", Prefs::Type::Text},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (bool expectFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.entry) + (expectFirst ? ", declared before the read" : ", after it"));
            for (const std::string& f : CorruptFiles(dir.Path())) fs::remove(f);
            const std::string key = "Mistyped" + std::to_string(n++);
            std::string text = R"({"format": 1, "prefs": {")" + key + R"(": )" + c.entry +
                               R"(, "Other": {"float": 4.0}, "PlayerName": {"text": "Ann"}}})";
            WriteText(path, text);
            Prefs::Reload();
            log.Clear();
            if (expectFirst) Prefs::Expect(key, c.type);
            EXPECT_EQ(Prefs::GetString("PlayerName"), "Ann");
            if (!expectFirst) Prefs::Expect(key, c.type);
            EXPECT_FALSE(Prefs::HasKey(key));
            EXPECT_EQ(Prefs::GetFloat("Other"), 4.0f);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
            EXPECT_NE(Warnings().find("'" + key + "'"), std::string::npos) << Warnings();
            std::vector<std::string> aside = CorruptFiles(dir.Path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadText(aside[0]), text);
            ASSERT_TRUE(Prefs::Flush());
            EXPECT_EQ(ReadText(path).find(key), std::string::npos);
        }
    }
}

// A key that is not UTF-8 cannot be written as JSON as it is; its repaired spelling would take
// the value of a real key of that text after a reload. Such keys are refused when set.
TEST_F(PrefsTest, AKeyThatIsNotUtf8IsRefusedAndNeverTakesAnotherKeysValue) {
    const std::string badKeys[] = {"\xff", "\xc3", "Level\xff", "\xed\xa0\x80", "\xc0\xaf", "\xef\xbf"};
    for (const std::string& bad : badKeys) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        // What the file would have called it.
        const std::string repaired =
            nlohmann::json::parse(
                nlohmann::json(bad).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
                .get<std::string>();
        Prefs::DeleteAll();
        log.Clear();
        Prefs::SetString(repaired, "real");
        Prefs::SetString(bad, "refused");
        Prefs::SetInt(bad, 1);
        Prefs::SetFloat(bad, 1.0f);
        EXPECT_FALSE(Prefs::HasKey(bad));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
        ASSERT_TRUE(Prefs::Flush());
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString(repaired), "real");
        EXPECT_FALSE(Prefs::HasKey(bad));
    }
    // U+FFFD itself is a valid key like any other.
    Prefs::SetInt("\xef\xbf\xbd", 5);
    EXPECT_EQ(Prefs::GetInt("\xef\xbf\xbd"), 5);
}

// A FIFO in the file's place would block the first read for ever: it is set aside like any
// file that cannot be read, and the store starts from defaults.
TEST_F(PrefsTest, AFileThatIsNotARegularFileIsSetAsideUnread) {
    support::FifoWatchdog fifo(path);
    ASSERT_TRUE(fifo.Made());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    fifo.Done();
    EXPECT_FALSE(fifo.Fired()) << "opening the FIFO waited for a writer";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_NE(Warnings().find("not a regular file"), std::string::npos) << Warnings();
    std::vector<std::string> aside = CorruptFiles(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_fifo(aside[0]));
    Prefs::SetInt("Level", 2);
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
}

TEST_F(PrefsTest, AFileFarAboveAnyRealSizeIsSetAsideUnread) {
    {
        // The padding alone is MaxFileBytes long, so the text around it takes the file over the
        // limit. The JSON is well formed, which leaves size as the only reason to refuse it. The
        // inner scope closes the stream before the store looks at the file.
        std::ofstream out(path, std::ios::binary);
        out << R"({"format": 1, "prefs": {"pad": {"text": ")";
        out << std::string(size_t(Prefs::MaxFileBytes), 'x') << R"("}}})";
    }
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("pad"));
    EXPECT_FALSE(fs::exists(path));
    ASSERT_EQ(CorruptFiles(dir.Path()).size(), 1u);
    std::string w = Warnings();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_NE(w.find("MB"), std::string::npos) << w;
    EXPECT_EQ(w.find('\n'), w.size() - 1) << "one line: " << w;

    // Nor is such a file ever written: the previous one stays, the values stay in memory.
    Prefs::SetInt("Level", 3);
    ASSERT_TRUE(Prefs::Flush());
    Prefs::SetString("pad", std::string(size_t(Prefs::MaxFileBytes), 'x'));
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::GetString("pad").size(), size_t(Prefs::MaxFileBytes));
    // Reload discards the oversized value held in memory and reads the last committed file, where
    // Level is still 3.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_FALSE(Prefs::HasKey("pad"));
}

// Temporary files of writers killed mid-write are removed at start; a live writer's is not.
TEST_F(PrefsTest, StaleTemporaryFilesOfDeadWritersAreRemoved) {
    pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    // Reaping matters: until waitpid returns, the exited child is a zombie and its process id is
    // still taken.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    pid_t live = ::fork();
    ASSERT_GE(live, 0);
    if (live == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string deadTmp = path + ".tmp-" + std::to_string(dead);
    const std::string liveTmp = path + ".tmp-" + std::to_string(live);
    // This suffix is not a process id, so the file cannot be tied to a dead writer and has to
    // stay.
    const std::string other = path + ".tmp-notes";
    for (const std::string& f : {deadTmp, liveTmp, other}) WriteText(f, "{\"format\": 1, \"pr");

    // SetUp only set the path, so the cleanup happens in this call.
    EXPECT_FALSE(Prefs::HasKey("x")); // first access
    EXPECT_FALSE(fs::exists(deadTmp));
    EXPECT_TRUE(fs::exists(liveTmp));
    EXPECT_TRUE(fs::exists(other));
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
}

TEST_F(PrefsTest, AFailedWriteKeepsTheChangesAndIsRetried) {
    // The directory the file should go in is a plain file: writing cannot succeed.
    std::string blocked = dir.File("blocked");
    WriteText(blocked, "not a directory");
    Prefs::SetPath(blocked + "/prefs.json");
    Prefs::SetInt("Coin", 9);
    EXPECT_FALSE(Prefs::Flush());
    // The second attempt must fail as well, which shows the first did not discard the pending
    // change, but it must not repeat the warning.
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "warns once: " << Warnings();
    EXPECT_NE(Warnings().find(blocked), std::string::npos) << Warnings();
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_EQ(Prefs::GetInt("Coin"), 9);

    // With the plain file gone nothing exists at that name, so the next Flush has to create the
    // directory as well as the file.
    fs::remove(blocked);
    EXPECT_TRUE(Prefs::Flush());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Coin"), 9);
}

// A writer killed at an arbitrary moment leaves either the previous or the new file, complete.
TEST_F(PrefsTest, AWriterKilledMidWriteNeverLeavesABrokenFile) {
    const int delaysMs[] = {15, 40, 70, 110};
    for (int delay : delaysMs) {
        // Each round starts without a file, so counter 0 afterwards can only mean that the child
        // was killed before its first commit.
        fs::remove(path);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block by returning. It ends by SIGKILL or _exit, so it runs
        // neither the rest of the test nor the destructors of the fixture it copied from the
        // parent.
        if (child == 0) {
            ::close(pipeFds[0]);
            Prefs::SetPath(path);
            for (int i = 1;; ++i) {
                Prefs::SetInt("counter", i);
                Prefs::SetFloat("half", float(i) * 0.5f);
                // The length follows from the counter, so values from two different commits would
                // not fit together. For i = 1000, 1000 % 997 is 3 and the length is 2000 + 21 =
                // 2021.
                Prefs::SetString("pad", std::string(2000 + size_t(i % 997) * 7, char('a' + i % 26)));
                if (!Prefs::Flush()) ::_exit(3);
                // Reported only after the commit, so the file may be one ahead of the report.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Death by signal is the expected end. Exit code 3 would mean a failed flush and 4 a
        // failed report through the pipe.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        // The loop below ends at end of file, which needs every write end closed: the parent
        // closed its own above, and the child's went with the process. Otherwise the last read
        // would block.
        int lastReported = 0, n = 0;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) lastReported = n;
        ::close(pipeFds[0]);

        if (fs::exists(path)) {
            EXPECT_TRUE(nlohmann::json::accept(ReadText(path))) << "after " << delay << " ms";
        }
        Prefs::Reload();
        int counter = Prefs::GetInt("counter", 0);
        // If the child reported 41 and died after committing 42 but before reporting it, the file
        // holds 42. Anything lower than the report would be a lost commit.
        EXPECT_TRUE(counter == lastReported || counter == lastReported + 1)
            << "read " << counter << ", last committed " << lastReported;
        if (counter > 0) {
            // One commit, not a mix of two.
            EXPECT_EQ(Prefs::GetFloat("half"), float(counter) * 0.5f);
            EXPECT_EQ(Prefs::GetString("pad").size(), 2000 + size_t(counter % 997) * 7);
        }
        // The reads above would have moved a torn file aside, so finding none confirms that the
        // file was whole.
        EXPECT_TRUE(CorruptFiles(dir.Path()).empty());
    }
}

// Two processes sharing a data directory (two instances of the game) each commit whole files.
TEST_F(PrefsTest, TwoWritersAtOnceLeaveOneOfTheirCommits) {
    // The ranges do not overlap: writer 0 uses 1011 to 1330 bytes and writer 1 uses 4011 to 4330.
    // A length therefore identifies both the writer and the commit it came from.
    auto padSize = [](int writer, int n) { return size_t(1000 + writer * 3000 + n * 11); };
    pid_t children[2];
    // Both children are started before either is waited for, so that their commits can overlap.
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = ::fork();
        ASSERT_GE(children[writer], 0);
        if (children[writer] == 0) {
            Prefs::SetPath(path);
            for (int n = 1; n <= 30; ++n) {
                Prefs::SetInt("writer", writer);
                Prefs::SetInt("n", n);
                Prefs::SetString("pad", std::string(padSize(writer, n), 'p'));
                if (!Prefs::Flush()) ::_exit(3);
            }
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Prefs::Reload();
    // The fallback -1 is no valid writer or commit number, so a missing value fails the checks
    // below.
    int writer = Prefs::GetInt("writer", -1), n = Prefs::GetInt("n", -1);
    ASSERT_TRUE(writer == 0 || writer == 1) << writer;
    EXPECT_EQ(n, 30); // each writer's last commit is its 30th
    EXPECT_EQ(Prefs::GetString("pad").size(), padSize(writer, n));
    EXPECT_TRUE(CorruptFiles(dir.Path()).empty());
}

} // namespace

namespace {

// Parses the file itself instead of asking Prefs, which would answer from memory. Exceptions are
// turned off in the parse, so a missing or broken file ends up as "(missing)", just like an absent
// key. dump() gives compact JSON such as {"int":1}.
std::string StoredText(const std::string& path, const std::string& key) {
    nlohmann::json j = nlohmann::json::parse(ReadText(path), nullptr, false);
    if (j.is_discarded() || !j.contains("prefs") || !j["prefs"].contains(key)) return "(missing)";
    return j["prefs"][key].dump();
}

// The engine brings the file up to date at the end of each frame and at quit.
using PrefsInEngine = support::EngineFixture;

TEST_F(PrefsInEngine, TheFileIsUpToDateAfterEachFrameAndAtQuit) {
    const std::string file = dataDir.File("prefs.json");
    EXPECT_EQ(Prefs::Path(), file);
    auto* r = engine::SceneObject::Create("Writer")->AddComponent<support::Recorder>("w");
    int frame = 0;
    // The file trails memory by one frame here: during update 3 the store already holds 3 while
    // the file still says 2, because the commit follows the updates. In the first frame the key is
    // not there yet.
    r->onUpdate = [&](support::Recorder&) {
        Prefs::SetInt("frame", ++frame);
        EXPECT_EQ(StoredText(file, "frame"),
                  frame == 1 ? "(missing)" : "{\"int\":" + std::to_string(frame - 1) + "}");
    };
    Step();
    EXPECT_EQ(StoredText(file, "frame"), "{\"int\":1}");
    Step(2);
    EXPECT_EQ(StoredText(file, "frame"), "{\"int\":3}");

    r->onUpdate = nullptr;
    // No Step follows this write, so it can reach the file only through Quit.
    Prefs::SetString("last", "at quit");
    engine.Quit();
    EXPECT_EQ(StoredText(file, "last"), "{\"text\":\"at quit\"}");
}

} // namespace
