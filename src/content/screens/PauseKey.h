#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Escape pauses a run and resumes it, like the pause and resume buttons.
class PauseKey : public engine::Behaviour {
public:
    void Update() override;
};

} // namespace content
