/*
 * Sums up what a run left on disk as one hash of the whole prefs file and the part of the
 * progression log added since Begin, which must therefore run before anything is appended.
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

void StoredResults::Begin() {
    std::error_code ec;
    auto size = std::filesystem::file_size(ProgressionPath(), ec);
    // A log that does not exist yet counts from 0, so all of it is new.
    progressionStart_ = ec ? 0 : size;
}

std::uint64_t StoredResults::Hash() const {
    auto prefs = Recording::ReadStored(PrefsPath(), Prefs::MaxFileBytes);
    auto log = Recording::ReadStored(ProgressionPath(), 1ll << 32);
    // With 100 bytes at Begin and 130 now, the last 30 are hashed.
    std::string tail =
        log.bytes.size() > progressionStart_ ? log.bytes.substr(progressionStart_) : std::string();
    // Hashing the kind keeps a missing prefs file apart from an empty one.
    std::uint8_t kind = std::uint8_t(prefs.kind);
    std::uint64_t h = Recording::Fnv1a(&kind, 1);
    h = Recording::Fnv1a(prefs.bytes.data(), prefs.bytes.size(), h);
    return Recording::Fnv1a(tail.data(), tail.size(), h ^ 0x9e3779b97f4a7c15ull);
}

} // namespace engine
