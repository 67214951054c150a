#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Takes the input snapshot at the start of every frame (step 1). The windowed loop feeds SDL
// events to Input through SdlInput; tests and the pilot feed it directly.
class InputModule : public EngineModule {
public:
    void FrameBegin() override;
};

} // namespace engine
