/*
 * Captures log messages in memory and puts shared engine state (echo level, data directory, prefs
 * path, random seed) into a known condition around each test. The fixture's constructor body runs
 * once its members exist, and its destructor body runs before they are destroyed, so the temporary
 * directory is still there while the settings are put back.
 */
#include "EngineFixture.h"

#include "engine/core/Random.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"

#include <algorithm>

namespace support {

LogCapture::LogCapture() {
    // The callback holds this object's address, so the subscription must end before the object
    // does.
    id_ = engine::Log::Subscribe(
        [this](const std::string& message, const std::string&, engine::LogLevel level) {
            entries_.push_back({message, level});
        });
}

LogCapture::~LogCapture() {
    engine::Log::Unsubscribe(id_);
}

int LogCapture::Count(engine::LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.level == level; }));
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

EngineFixture::EngineFixture() {
    engine::Log::SetEchoLevel(engine::LogLevel::Exception);
    engine::DataPaths::SetDataDir(dataDir.Path());
    engine::Prefs::SetPath(""); // the default file, now inside dataDir
    engine::Random::Seed(kSeed);
}

EngineFixture::~EngineFixture() {
    engine::Prefs::SetPath(""); // drop what the test left pending
    engine::DataPaths::SetDataDir("");
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
}

void EngineFixture::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) engine.Frame(delta);
}

} // namespace support
