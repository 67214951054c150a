/*
 * Pairs each cue with a clip and an optional haptic pulse, runs a single looping whirr, and keeps
 * the sound and music switches in the preferences. The whirr's voice number is the only state held
 * here, and starting, pitching and stopping it all go through that number. The switches act on
 * whole audio buses, so Play never checks them; LoadSwitches carries the stored values to the
 * buses.
 */
#include "game/audio/Sfx.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Prefs.h"
#include "game/audio/SoundBank.h"

namespace Sfx {

namespace {
// The whirr's voice number; 0 before the first start and after StopSpin.
int g_spin = 0;
} // namespace

std::optional<Vib> Haptic(Cue cue) {
    switch (cue) {
    case Cue::IronPickUp:
    case Cue::NewSegment:
    case Cue::Button:
        return Vib::Light;
    case Cue::IronKnockedOff:
        return Vib::Warning;
    case Cue::Kill:
    case Cue::Throw:
        return Vib::Medium;
    case Cue::SegmentCut:
    case Cue::BossLanding:
        return Vib::Heavy;
    case Cue::SwordBroken:
        return Vib::Error;
    case Cue::LevelCompleted:
        return Vib::Success;
    default: // the hammer rings with every blow, and game over follows a broken sword's pulse
        return std::nullopt;
    }
}

void Play(Cue cue) {
    engine::Audio::Play(SoundBank::Effect(cue));
    if (auto kind = Haptic(cue)) A::Vibrate(*kind);
}

void StartSpin() {
    // A second start during the loop would overwrite the voice number, leaving the first loop with
    // nothing to stop it by.
    if (engine::Audio::IsPlaying(g_spin)) return;
    g_spin = engine::Audio::Play(SoundBank::Spin(), 0.8f, true);
}

void SetSpinSpeed(float speed) {
    // A rising whirr, but never shrill.
    engine::Audio::SetPitch(g_spin, speed < 0.5f ? 0.5f : speed > 3.0f ? 3.0f : speed);
}

void StopSpin() {
    engine::Audio::Stop(g_spin);
    g_spin = 0;
}

bool IsSpinning() {
    return engine::Audio::IsPlaying(g_spin);
}

bool IsSound() {
    return engine::Prefs::GetInt(SoundKey, 1) != 0;
}
bool IsMusic() {
    return engine::Prefs::GetInt(MusicKey, 1) != 0;
}

void SetSound(bool on) {
    engine::Prefs::SetInt(SoundKey, on ? 1 : 0);
    engine::Audio::SetBusOn(engine::AudioBus::Sound, on);
}

void SetMusic(bool on) {
    engine::Prefs::SetInt(MusicKey, on ? 1 : 0);
    engine::Audio::SetBusOn(engine::AudioBus::Music, on);
}

void LoadSwitches() {
    engine::Prefs::Expect(SoundKey, engine::Prefs::Type::Int);
    engine::Prefs::Expect(MusicKey, engine::Prefs::Type::Int);
    engine::Audio::SetBusOn(engine::AudioBus::Sound, IsSound());
    engine::Audio::SetBusOn(engine::AudioBus::Music, IsMusic());
}

} // namespace Sfx
