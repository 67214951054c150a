#pragma once

#include "engine/app/EngineModule.h"

namespace engine {

// Frame step 5: every live animator evaluates with the frame's scaled delta and writes its pose.
// Add it once to the engine (Engine::AddModule) next to the other modules.
class AnimationModule final : public EngineModule {
public:
    void Animate() override;
};

} // namespace engine
