#pragma once

#include <string>

namespace engine {

// Where the game keeps what survives a restart (prefs, progression log, ...).
// The directory is chosen once per lookup, first match wins:
//   1. an explicit override (the --data-dir option, or a test fixture),
//   2. the environment variable FORGE_RUNNER_DATA_DIR (tests, scripted runs),
//   3. $XDG_DATA_HOME/forge-runner,
//   4. $HOME/.local/share/forge-runner,
//   5. ./forge-runner-data when there is no home at all (containers, CI).
class DataPaths {
public:
    static constexpr const char* EnvironmentVariable = "FORGE_RUNNER_DATA_DIR";

    // Overrides the directory; an empty string removes the override.
    static void SetDataDir(const std::string& dir);

    // The user data directory (not created by this call).
    static std::string DataDir();

    // `name` inside the data directory.
    static std::string File(const std::string& name);

    // Creates `dir` and its missing parents. Returns an empty string on success, otherwise a
    // line naming the path and the reason.
    static std::string EnsureDir(const std::string& dir);
};

} // namespace engine
