#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Our rule for the boss: landing in finish segment k adds 2·k to the run's Score. It sits
// before the enemy's script on the same object, so the score is in before the completion
// stores it.
class FinishReward : public engine::Behaviour {
public:
    // The segment the last boss landed in (0: none yet); the pilot reports it.
    static inline int LastSegment = 0;

    void Awake() override { LastSegment = 0; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool landed_ = false;
};

} // namespace content
