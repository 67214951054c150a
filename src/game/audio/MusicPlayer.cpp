/*
 * Keeps one looping music voice in step with the game state and turns the controller's
 * end-of-level events into jingles. Start subscribes and keeps the tokens, Update corrects track
 * and gain, and OnDestroy undoes both.
 */
#include "game/audio/MusicPlayer.h"

#include "engine/audio/Audio.h"
#include "game/audio/Sfx.h"
#include "game/audio/SoundBank.h"
#include "game/core/A.h"
#include "game/core/GameController.h"

void MusicPlayer::Start() {
    Sfx::LoadSwitches();
    GameController& gc = A::GC();
    gc_ = engine::Ref<GameController>(&gc);
    completed_ = gc.OnLevelCompleted.Add([](engine::Object*, const EventArgs&) {
        Sfx::StopSpin();
        Sfx::Play(Cue::LevelCompleted);
    });
    over_ = gc.OnGameOver.Add([](engine::Object*, const EventArgs&) {
        Sfx::StopSpin();
        Sfx::Play(Cue::GameOver);
    });
    Switch(IsPlaying());
}

void MusicPlayer::Update() {
    const bool play = IsPlaying() || IsPause();
    // A pause counts as play, so pausing changes only the gain and the track does not restart. A
    // voice that is no longer playing is started again.
    if (play != playing_ || !engine::Audio::IsPlaying(voice_)) Switch(play);
    engine::Audio::SetGain(voice_, IsPause() ? pausedGain : play ? playGain : menuGain);
}

void MusicPlayer::Switch(bool play) {
    engine::Audio::Stop(voice_);
    playing_ = play;
    voice_ = engine::Audio::Play(play ? SoundBank::PlayMusic() : SoundBank::MenuMusic(),
                                 play ? playGain : menuGain, true, engine::AudioBus::Music);
}

void MusicPlayer::OnDestroy() {
    engine::Audio::Stop(voice_);
    voice_ = 0;
    Sfx::StopSpin();
    // The controller may already be gone at this point; then there is nothing to unsubscribe from.
    if (GameController* gc = gc_.Get()) {
        gc->OnLevelCompleted.Remove(completed_);
        gc->OnGameOver.Remove(over_);
    }
}
