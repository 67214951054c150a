#include "engine/platform/PrefsModule.h"

#include "engine/platform/Prefs.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::Prefs;
using engine::PrefsModule;
namespace fs = std::filesystem;

namespace {

using PrefsModuleTest = support::EngineFixture;

// While writes fail the module waits 1 s, then 2 s, 4 s, ... between attempts (real time), not
// a frame: a write that can succeed again is made at the next attempt after that, not at once.
TEST_F(PrefsModuleTest, FailedWritesAreRetriedWithBackOffNotEveryFrame) {
    static_assert(PrefsModule::FirstRetrySeconds == 1 && PrefsModule::MaxRetrySeconds >= 8);
    struct Case {
        double unblockAt; // seconds after the first failed write
        double writtenAt; // the attempt that succeeds
    } cases[] = {{0.5, 1}, {1.5, 3}, {3.2, 7}, {8, 15}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("unblocked at " + std::to_string(c.unblockAt) + " s");
        // The file's folder is a plain file: every write fails until it is removed.
        const std::string blocked = dataDir.File("blocked" + std::to_string(n++));
        std::ofstream(blocked) << "not a folder";
        Prefs::SetPath(blocked + "/prefs.json");
        Prefs::SetInt("n", 1);
        Step(); // the first attempt, failed
        ASSERT_TRUE(Prefs::IsDirty());
        int frame = 0;
        const int unblockFrame = int(c.unblockAt * 60), deadline = int(c.writtenAt * 60) + 120;
        for (; frame < deadline && Prefs::IsDirty(); ++frame) {
            if (frame == unblockFrame) fs::remove(blocked);
            Step();
        }
        EXPECT_NEAR(frame / 60.0, c.writtenAt, 3 / 60.0);
        EXPECT_TRUE(fs::exists(blocked + "/prefs.json"));
    }
}

TEST_F(PrefsModuleTest, TheWriteAtQuitIsTriedWhateverTheWait) {
    const std::string blocked = dataDir.File("blocked");
    std::ofstream(blocked) << "not a folder";
    Prefs::SetPath(blocked + "/prefs.json");
    Prefs::SetInt("n", 1);
    Step(); // failed: the next attempt would be a second later
    EXPECT_FALSE(Prefs::WriteError().empty());
    fs::remove(blocked);
    Step();
    EXPECT_TRUE(Prefs::IsDirty());
    engine.Quit();
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::WriteError().empty());
    EXPECT_TRUE(fs::exists(blocked + "/prefs.json"));
}

} // namespace
