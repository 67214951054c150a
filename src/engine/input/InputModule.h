#pragma once

#include "engine/app/EngineModule.h"

namespace engine {

// Takes the input snapshot at the start of every frame (step 1).
class InputModule : public EngineModule {
public:
    void FrameBegin() override;
};

} // namespace engine
