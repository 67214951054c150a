/*
 * Checks which source decides the data directory: an explicitly set directory beats the
 * environment variable, which beats the XDG directory, which beats the one under HOME. The first
 * test works upwards from the weakest source, with ScopedEnv objects undoing their changes in
 * reverse order as they leave scope. The second covers creating directories and reporting why one
 * cannot be made.
 */
#include "engine/platform/DataPaths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

using engine::DataPaths;

namespace {

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the variable changes, because a later setenv or unsetenv
        // may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(DataPaths, PicksOverrideThenEnvironmentThenXdgThenHome) {
    ScopedEnv home("HOME", "/home/tester");
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv env(DataPaths::EnvironmentVariable, nullptr);
    DataPaths::SetDataDir("");

    EXPECT_EQ(DataPaths::DataDir(), "/home/tester/.local/share/forge-runner");
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/dir"); // invalid by XDG rules: ignored
        EXPECT_EQ(DataPaths::DataDir(), "/home/tester/.local/share/forge-runner");
    }
    ScopedEnv xdgSet("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(DataPaths::DataDir(), "/xdg/forge-runner");
    ScopedEnv envSet(DataPaths::EnvironmentVariable, "/from-env");
    EXPECT_EQ(DataPaths::DataDir(), "/from-env");
    DataPaths::SetDataDir("/from-option/");
    EXPECT_EQ(DataPaths::DataDir(), "/from-option/");
    // The directory already ends in a slash, and File must not add a second one.
    EXPECT_EQ(DataPaths::File("prefs.json"), "/from-option/prefs.json");
    DataPaths::SetDataDir("");
    EXPECT_EQ(DataPaths::File("prefs.json"), "/from-env/prefs.json");
}

TEST(DataPaths, EnsureDirCreatesParentsAndReportsAFileInTheWay) {
    TempDir tmp;
    std::string nested = tmp.File("a/b/c");
    EXPECT_EQ(DataPaths::EnsureDir(nested), "");
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(DataPaths::EnsureDir(nested), ""); // already there

    std::FILE* f = std::fopen(tmp.File("file").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // The parent of "sub" is a plain file, so the directory cannot be made and the message has to
    // name the path asked for.
    std::string err = DataPaths::EnsureDir(tmp.File("file/sub"));
    EXPECT_NE(err.find(tmp.File("file/sub")), std::string::npos) << err;
}
