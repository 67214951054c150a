#pragma once

#include "engine/core/Ref.h"
#include "game/core/GameEvent.h"
#include "game/core/MB.h"

class GameController;

// Plays the calm loop on the menus and the light loop during a run (softer while paused), and
// the level's closing jingles through the game controller's events. One per game scene.
class MusicPlayer : public MB {
public:
    // The run's bed near -24 dBFS RMS on a phone's speaker, about 10 dB under the effects' peaks
    // (the mixer's limiter keeps their sum under -1 dBFS).
    float playGain = 1.6f;
    float menuGain = 1.4f;
    float pausedGain = 0.7f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Switch(bool play);
    int voice_ = 0;
    bool playing_ = false;
    engine::Ref<GameController> gc_;
    GameEvent::Token completed_ = 0;
    GameEvent::Token over_ = 0;
};
