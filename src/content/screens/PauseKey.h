#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Escape pauses a run and resumes it, like the pause and resume buttons. A run also pauses when
// the page goes out of sight (an app switch, the screen off): the pause screen waits there on the
// return, and the player resumes with a tap.
class PauseKey : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int listener_ = 0;
};

} // namespace content
