#pragma once

#include "game/audio/Cue.h"
#include "game/core/Vib.h"

#include <optional>

// The sound and touch feedback of a run's events, and the stored sound and music switches
// ("IsSound", "IsMusic": 1 on, 0 off; on by default).
namespace Sfx {

// Plays the cue's sound (when sound is on) and its haptic pulse (when vibration is on).
void Play(Cue cue);
// The haptic kind of a cue, if it has one.
std::optional<Vib> Haptic(Cue cue);

// The spin's whirr: starts looping, follows the spin's speed (1 at the start), stops.
void StartSpin();
void SetSpinSpeed(float speed);
void StopSpin();
bool IsSpinning();

inline constexpr const char* SoundKey = "IsSound";
inline constexpr const char* MusicKey = "IsMusic";

bool IsSound();
bool IsMusic();
void SetSound(bool on); // stored and applied at once
void SetMusic(bool on);
// Reads both switches from the store and applies them (each load of the game scene).
void LoadSwitches();

} // namespace Sfx
