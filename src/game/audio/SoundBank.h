#pragma once

#include "engine/audio/AudioClip.h"
#include "game/audio/Cue.h"

#include <memory>

// The game's sounds, synthesised once on first use: one short effect per cue, the spin's
// whirr (a seamless loop) and the two music loops.
namespace SoundBank {

const std::shared_ptr<const engine::AudioClip>& Effect(Cue cue);
const std::shared_ptr<const engine::AudioClip>& Spin();
const std::shared_ptr<const engine::AudioClip>& PlayMusic(); // light, during a run
const std::shared_ptr<const engine::AudioClip>& MenuMusic(); // calmer, on the menus

} // namespace SoundBank
