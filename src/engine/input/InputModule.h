#pragma once

#include "engine/app/EngineModule.h"

namespace engine {

// Takes the input snapshot at the start of every frame (step 1), and while it exists feeds the
// windowed loop's SDL events to Input through SdlInput.
class InputModule : public EngineModule {
public:
    InputModule();
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    void FrameBegin() override;

private:
    int listener_;
};

} // namespace engine
