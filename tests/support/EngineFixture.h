#pragma once

#include "TempDir.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support {

// Collects log messages while alive.
class LogCapture {
public:
    struct Entry {
        std::string message;
        engine::LogLevel level;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const noexcept { return entries_; }
    int Count(engine::LogLevel level) const;
    // True if some message of that level contains `text`.
    bool Contains(engine::LogLevel level, const std::string& text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    int id_;
};

// A headless engine with a deterministic clock: every Step is one frame of exactly 1/60 s.
// Also: the random stream seeded with kSeed, input reset (feed it with Input::Feed*), and prefs
// kept in a fresh temporary data directory (dataDir) that is removed afterwards.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    static constexpr float kDelta = 1.0f / 60.0f;
    static constexpr unsigned kSeed = 12345;
    // Runs `frames` frames of `delta` seconds each.
    void Step(int frames = 1, float delta = kDelta);

    TempDir dataDir; // before the engine: it outlives it
    engine::Engine engine;
    LogCapture log;
};

} // namespace support
