#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Frame step 5: every live animator evaluates with the frame's scaled delta and writes its pose.
// Every Engine adds one at construction.
class AnimationModule final : public EngineModule {
public:
    void Animate() override;
};

} // namespace engine
