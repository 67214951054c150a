#pragma once

#include "engine/app/CommandLine.h"
#include "engine/core/EngineModule.h"

#include <vector>

namespace engine {

// Plays the command line's taps through the input feed, like a finger: down at the tap's
// frame (a finger already down is lifted first), up at the next one. Window pixels from the
// top-left, as a screenshot shows them.
class ScriptedTaps : public EngineModule {
public:
    static constexpr int kOrder = -2000000; // before the input module takes its snapshot

    explicit ScriptedTaps(std::vector<CommandLine::Tap> taps) : taps_(std::move(taps)) {}

    void FrameBegin() override;

private:
    std::vector<CommandLine::Tap> taps_;
    long frame_ = 0;
};

} // namespace engine
