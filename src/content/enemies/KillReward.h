#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Our rule, beside the enemy's own: when the sword's touch kills this enemy, the run's Score
// and Kills grow by one, the head-up display and the player's board row show them and the
// player slashes. It sits before
// the enemy's script on the same object, so a kill that breaks the sword (and ends the run in
// the same call) is still counted.
class KillReward : public engine::Behaviour {
public:
    void OnCollisionEnter(engine::Collision& collision) override;
};

} // namespace content
