#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Plugs physics into the frame: each fixed step pushes transform writes, steps the world, writes
// dynamic poses back, then delivers trigger events and collision events. Creating it starts a
// fresh world (default gravity and layer matrix) for the live colliders and bodies.
class PhysicsModule final : public EngineModule {
public:
    PhysicsModule();
    ~PhysicsModule() override;
    void PhysicsStep() override;
};

} // namespace engine
