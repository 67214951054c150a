#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What a run leaves in the data directory: the prefs file as it ends up and what was appended
// to the progression log. Begin() notes where the log stands; Hash() sums both up.
class StoredResults {
public:
    void Begin();
    std::uint64_t Hash() const;

    static std::string PrefsPath();
    static std::string ProgressionPath();

    // Which file of the data directory the run writes `path` names ("the prefs file 'p'"), also
    // through symbolic links and other spellings of the same path; empty when none. `dataDir`
    // is the directory the run will use, when not yet set (empty: DataPaths::DataDir()).
    static std::string Written(const std::string& path, const std::string& dataDir = {});

private:
    std::uint64_t progressionStart_ = 0;
};

} // namespace engine
