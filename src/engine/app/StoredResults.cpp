/*
 * Sums up what a run leaves on disk, and tells whether a given path would land on one of those
 * files. Begin() must come before the run appends to the progression log, since Hash() covers only
 * the bytes past the size noted there. The paths are looked up anew at each call, so the data
 * directory must stay the same between the two.
 */
#include "engine/app/StoredResults.h"

#include "engine/app/Recording.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/ProgressionLog.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::string StoredResults::PrefsPath() {
    return DataPaths::File(Prefs::FileName);
}

std::string StoredResults::ProgressionPath() {
    return ProgressionLog::Path().empty() ? DataPaths::File(ProgressionLog::FileName)
                                          : ProgressionLog::Path();
}

std::string StoredResults::Written(const std::string& path, const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return {};
    // Both sides are made canonical first, so 'dir/../a' and 'a' compare equal; a file that cannot
    // be resolved counts as different.
    auto same = [&](const std::string& file) {
        std::error_code e;
        return fs::weakly_canonical(fs::absolute(file, e), e) == target && !e;
    };
    const std::string prefsPath =
        dataDir.empty() ? PrefsPath() : (fs::path(dataDir) / Prefs::FileName).string();
    const std::string progressionPath =
        dataDir.empty() ? ProgressionPath() : (fs::path(dataDir) / ProgressionLog::FileName).string();
    if (same(prefsPath)) return "the prefs file '" + prefsPath + "'";
    if (same(progressionPath)) return "the progression log '" + progressionPath + "'";
    // The prefs' temporary files and the copies of unreadable ones set aside beside it.
    const fs::path prefs = fs::weakly_canonical(fs::absolute(prefsPath, ec), ec);
    if (ec || target.parent_path() != prefs.parent_path()) return {};
    const std::string name = target.filename().string();
    // Only the start of the name counts: with prefs named 'p', 'p.tmp-1' and 'p.corrupt-x' match,
    // while 'p.tmp' is too short to.
    for (const std::string suffix : {".tmp-", ".corrupt-"}) {
        const std::string prefix = prefs.filename().string() + suffix;
        if (name.compare(0, prefix.size(), prefix) == 0)
            return "a file the prefs are written through ('" + target.string() + "')";
    }
    return {};
}

void StoredResults::Begin() {
    std::error_code ec;
    auto size = std::filesystem::file_size(ProgressionPath(), ec);
    // With no readable log yet the count starts at 0, so everything later found in it is hashed.
    progressionStart_ = ec ? 0 : size;
}

std::uint64_t StoredResults::Hash() const {
    auto prefs = Recording::ReadStored(PrefsPath(), Prefs::MaxFileBytes);
    auto log = Recording::ReadStored(ProgressionPath(), 1ll << 32);
    // A log no longer than at Begin() gives an empty tail; substr would throw on a start past the
    // end.
    std::string tail =
        log.bytes.size() > progressionStart_ ? log.bytes.substr(progressionStart_) : std::string();
    // The kind goes in first, so two reads with equal bytes but different kinds do not feed the
    // hash the same input.
    std::uint8_t kind = std::uint8_t(prefs.kind);
    std::uint64_t h = Recording::Fnv1a(&kind, 1);
    h = Recording::Fnv1a(prefs.bytes.data(), prefs.bytes.size(), h);
    return Recording::Fnv1a(tail.data(), tail.size(), h ^ 0x9e3779b97f4a7c15ull);
}

} // namespace engine
