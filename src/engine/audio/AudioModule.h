#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Plugs the audio into the frame: marks each frame for the one-start-per-frame rule, lets the
// null device's voices run with the frame's time, and stops every voice at quit.
class AudioModule : public EngineModule {
public:
    void FrameBegin() override;
    void FrameEnd() override;
    void Quit() override;
};

} // namespace engine
