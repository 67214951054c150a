/*
 * Holds the completed screen back in a routine and arms the retry ahead of a replay, then leaves
 * the actual work of both to CanvasController.
 */
#include "content/feel/ResultCanvas.h"

#include "content/feel/QuickRetry.h"
#include "content/finish/FinishReward.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"

namespace content {

void ResultCanvas::LevelCompleted(float time, int level, const LeaderBoardDatas& datas) {
    StartRoutine(AfterRest(time, level, datas));
}

void ResultCanvas::Replay(float time) {
    if (GameController::State == GameState::GameOver) QuickRetry::Arm();
    CanvasController::Replay(time);
}

// Takes the rows by value: the routine goes on after LevelCompleted has returned, when the
// caller's list may be gone.
engine::Routine ResultCanvas::AfterRest(float time, int level, LeaderBoardDatas datas) {
    float waited = 0;
    while (!FinishReward::Rested && waited < kMaxWait) {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
    // The board rows as they are now: the player's row carries the bonus.
    LeaderBoardData::GetDatas(datas);
    CanvasController::LevelCompleted(time, level, datas);
}

} // namespace content
