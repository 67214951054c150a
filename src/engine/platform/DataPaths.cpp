/*
 * Works out the data directory afresh on each lookup, so a changed override or environment
 * variable affects the next call. Building a path creates nothing; writers call EnsureDir() first.
 */
#include "engine/platform/DataPaths.h"
#include "engine/core/EngineState.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string& Override() {
    struct Chosen {
        std::string dir;
    };
    return EngineState::Get<Chosen>().dir;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable becomes an empty string, so DataDir() skips unset and empty variables
    // alike.
    return v ? std::string(v) : std::string();
}

} // namespace

void DataPaths::SetDataDir(const std::string& dir) {
    Override() = dir;
}

std::string DataPaths::DataDir() {
    if (!Override().empty()) return Override();
    if (std::string env = Env(EnvironmentVariable); !env.empty()) return env;
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return xdg + "/forge-runner";
    if (std::string home = Env("HOME"); !home.empty()) return home + "/.local/share/forge-runner";
    return "forge-runner-data";
}

std::string DataPaths::File(const std::string& name) {
    std::string dir = DataDir();
    // Adds a slash only where needed: "/data" and "/data/" both give "/data/prefs" for the name
    // "prefs".
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + name;
}

std::string DataPaths::EnsureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create directory '" + dir + "': " + ec.message();
    // An existing directory is not an error for create_directories, so this confirms that the path
    // really is one.
    if (!std::filesystem::is_directory(dir, ec)) return "'" + dir + "' is not a directory";
    return {};
}

} // namespace engine
