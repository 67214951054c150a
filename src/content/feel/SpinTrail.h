#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Player;

namespace content {

// A faded disc swept by the spinning sword: shown while the runner spins, as wide as the
// sword's reach, opening from kStartShare of it to all of it over kGrowTime.
class SpinTrail : public engine::Behaviour {
public:
    static constexpr float kGrowTime = 1.0f; // seconds
    static constexpr float kStartShare = 0.5f;

    engine::Ref<Player> player;

    // Builds the disc under the player, hidden until a spin.
    static SpinTrail* Build(Player& player);

    void Update() override;

private:
    float spun_ = 0; // seconds of the current spin
    bool shown_ = false;
};

} // namespace content
