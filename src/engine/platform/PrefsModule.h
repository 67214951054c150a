#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Brings the prefs file up to date at the end of every frame and once more at quit.
class PrefsModule : public EngineModule {
public:
    void FrameEnd() override;
    void Quit() override;
};

} // namespace engine
