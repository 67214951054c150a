/*
 * Checks that Analytics reads its remote config from a file, gives fallbacks when that file is
 * unusable, and appends progression events to a file of JSON lines. The config source and the log
 * path are set through static calls, so a test points them at its own temporary directory before
 * it uses Analytics. Config tests set the source, initialise, then read values back; progression
 * tests set the path, send events, then compare the file's text or the captured stderr. FIFOs come
 * with a watchdog that records whether an open had to wait.
 */
#include "engine/platform/Analytics.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ProgressionLog.h"
#include "engine/platform/RemoteConfig.h"

#include "support/FifoWatchdog.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The process id and the test's name keep parallel runs and neighbouring tests out of each
        // other's files.
        dir = fs::temp_directory_path() / ("fr-analytics-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run skips TearDown, and a later process can get the same id, so leftovers are
        // cleared first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(p) << text;
        return p.string();
    }
    // A FIFO nothing writes to: opening it to read would wait for ever.
    std::string Fifo(const std::string& name) {
        fifos.push_back(std::make_unique<support::FifoWatchdog>((dir / name).string()));
        return fifos.back()->Path();
    }
    // Held by the fixture, so each watchdog outlives the test body that uses its path.
    std::vector<std::unique_ptr<support::FifoWatchdog>> fifos;
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(AnalyticsTest, RemoteConfigFromFileIsReadyAtInitialisation) {
    RemoteConfig::SetSource(Write("rc.json", R"({"ab_test_key": "blue", "n": 3, "on": true})"));
    // Setting the source is not enough to make the config ready; Initialize has to run first.
    EXPECT_FALSE(Analytics::IsRemoteConfigReady());
    Analytics::Initialize();
    EXPECT_TRUE(Analytics::IsInitialized());
    EXPECT_TRUE(Analytics::IsRemoteConfigReady());
    EXPECT_EQ(Analytics::RemoteConfigValue("ab_test_key", "default"), "blue");
    // Values that are not strings come back as their JSON text: 3 gives "3" and true gives "true".
    EXPECT_EQ(Analytics::RemoteConfigValue("n", "x"), "3");
    EXPECT_EQ(Analytics::RemoteConfigValue("on", "x"), "true");
    EXPECT_EQ(Analytics::RemoteConfigValue("missing", "default"), "default");
    // The source has a space after the colon and the expected text has none, so this is the config
    // written back out in compact form, not the file's own text.
    EXPECT_NE(Analytics::RemoteConfigText().find("\"ab_test_key\":\"blue\""), std::string::npos);
}

TEST_F(AnalyticsTest, UnusableRemoteConfigIsNeverReadyAndGivesFallbacks) {
    struct Case {
        const char* name;
        std::string path;
    };
    // The files and the FIFO are created while this array is built, before the first launch. The
    // oversized file is MaxFileBytes of 'x' plus 9 bytes of JSON around them, so it is just over
    // the limit.
    const Case cases[] = {
        {"missing file", (dir / "nope.json").string()},
        {"broken JSON", Write("broken.json", "{\"ab_test_key\": ")},
        {"not an object", Write("array.json", "[1, 2]")},
        {"no file given", ""},
        {"a directory", dir.string()},
        {"a FIFO", Fifo("rc.fifo")},
        {"far too large",
         Write("big.json", "{\"k\": \"" + std::string(RemoteConfig::MaxFileBytes, 'x') + "\"}")},
        // Deep enough to exhaust the stack when written back out.
        {"nested too deep",
         Write("deep.json", "{\"k\": " + std::string(100000, '[') + std::string(100000, ']') + "}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine launch; // each case a new launch: nothing fetched, nothing warned yet
        RemoteConfig::SetSource(c.path);
        ::testing::internal::CaptureStderr();
        Analytics::Initialize();
        Analytics::Initialize(); // asking again does not repeat the warning
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(Analytics::IsRemoteConfigReady());
        EXPECT_EQ(Analytics::RemoteConfigValue("ab_test_key", "default"), "default");
        EXPECT_EQ(Analytics::RemoteConfigText(), "{}");
        for (const auto& f : fifos) {
            // Done comes before Fired is read, and only in the case that uses this FIFO.
            if (f->Path() == c.path) f->Done();
            EXPECT_FALSE(f->Fired()) << "waited for a writer";
        }
        // An empty path means no config was asked for, so nothing is warned about.
        if (c.path.empty()) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_NE(err.find(c.path), std::string::npos) << err;
            // The first and last occurrence coincide only if the path appears once.
            EXPECT_EQ(err.find(c.path), err.rfind(c.path)) << "warned more than once: " << err;
            // The first newline must be the last character. For empty text both sides would equal
            // npos, so it is the search for the path above that rules out a missing warning.
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        }
    }
}

TEST_F(AnalyticsTest, ProgressionEventsAreAppendedAsJsonLines) {
    fs::path file = dir / ProgressionLog::FileName;
    ProgressionLog::SetPath(file.string());
    std::string out;
    // The callback holds a reference to the local string, so it is unsubscribed before the test
    // ends.
    int id = Log::Subscribe([&](const std::string& m, const std::string&, LogLevel) { out += m + "\n"; });
    Analytics::Progression(ProgressionStatus::Start, "level_00001");
    Analytics::Progression(ProgressionStatus::Fail, "level_00001", 7);
    Analytics::Progression(ProgressionStatus::Complete, "level_00002", -3);
    Log::Unsubscribe(id);
    // An event sent without a score has no "score" key at all, while a negative score is written
    // as it is.
    EXPECT_EQ(Read(file), "{\"status\":\"Start\",\"name\":\"level_00001\"}\n"
                          "{\"status\":\"Fail\",\"name\":\"level_00001\",\"score\":7}\n"
                          "{\"status\":\"Complete\",\"name\":\"level_00002\",\"score\":-3}\n");
    EXPECT_NE(out.find("level_00002"), std::string::npos); // also logged
}

// A line cut short (a full disk, a writer killed mid-line) is ended before the next is appended,
// so the next event stays a line of its own.
TEST_F(AnalyticsTest, AnUnfinishedLastLineDoesNotSwallowTheNextEvent) {
    const std::string next = "{\"status\":\"Start\",\"name\":\"a\"}\n";
    struct Case {
        const char* name;
        std::string before;
    } cases[] = {
        {"no file", ""},
        {"complete lines", "{\"status\":\"Fail\"}\n"},
        {"a torn line", "{\"status\":\"Fail\",\"na"},
        {"a lone byte", "{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / (std::string(c.name) + ".jsonl");
        // The "no file" case skips this, so the event has to create the file itself.
        if (!c.before.empty()) Write(file.filename().string(), c.before);
        ProgressionLog::SetPath(file.string());
        Analytics::Progression(ProgressionStatus::Start, "a");
        // Only text that is not empty and lacks a final newline gets one added: "{" becomes "{", a
        // newline, then the event, while complete lines are followed by the event directly.
        bool torn = !c.before.empty() && c.before.back() != '\n';
        EXPECT_EQ(Read(file), c.before + (torn ? "\n" : "") + next);
    }
}

// Opening a FIFO to append would wait for a reader; one that has a reader is no log file either.
TEST_F(AnalyticsTest, AProgressionFileThatIsNotARegularFileIsWarnedAbout) {
    support::FifoWatchdog fifo((dir / "p.jsonl").string());
    ASSERT_TRUE(fifo.Made());
    ProgressionLog::SetPath(fifo.Path());
    ::testing::internal::CaptureStderr();
    Analytics::Progression(ProgressionStatus::Start, "a");
    fifo.Done();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fifo.Fired()) << "waited for a reader";
    EXPECT_NE(err.find("p.jsonl"), std::string::npos) << err;
}

TEST_F(AnalyticsTest, UnwritableProgressionFileDoesNotStopTheGame) {
    // The parent directory is never created, so the file cannot be opened.
    ProgressionLog::SetPath((dir / "no-such-dir" / "p.jsonl").string());
    ::testing::internal::CaptureStderr();
    Analytics::Progression(ProgressionStatus::Start, "a");
    // The second event fails in the same way but must not add a second warning.
    Analytics::Progression(ProgressionStatus::Start, "b");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no-such-dir"), std::string::npos);
    EXPECT_NE(err.find("No such file or directory"), std::string::npos) << "gives the reason: " << err;
    EXPECT_EQ(err.find("no-such-dir"), err.rfind("no-such-dir"));
}

} // namespace
