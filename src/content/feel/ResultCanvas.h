#pragma once

#include "engine/core/Routine.h"
#include "game/ui/CanvasController.h"

namespace content {

// The canvas controller of "Main" with the level-completed screen held back until the boss
// has come to rest in the finish and its bonus is in (FinishReward), or kMaxWait seconds after
// the completion at the most, so the screen never covers the boss in flight. A replay asked for
// after a game over (TRY AGAIN) arms the one-tap retry (QuickRetry).
class ResultCanvas : public CanvasController {
public:
    static constexpr float kMaxWait = 3.5f; // seconds of game time after the completion

    void LevelCompleted(float time, int level, const LeaderBoardDatas& datas) override;
    void Replay(float time) override;

private:
    engine::Routine AfterRest(float time, int level, LeaderBoardDatas datas);
};

} // namespace content
