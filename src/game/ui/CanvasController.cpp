#include "game/ui/CanvasController.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

void CanvasController::HudScore(float) {}
void CanvasController::HudBest(float) {}
void CanvasController::HudCoin(int) {}
void CanvasController::HudDiamond(int) {}
void CanvasController::HudKills(int) {}
void CanvasController::HudLife(int) {}
void CanvasController::HudLevelBar(int, float, float, const std::string&, int) {}
void CanvasController::ShowHud() {}
void CanvasController::Resume(float) {}
void CanvasController::NewBest(float, float, int, const LeaderBoardDatas&) {}
void CanvasController::GameOver(float, float, float, int, const LeaderBoardDatas&, bool) {}
void CanvasController::LevelCompleted(float, int, const LeaderBoardDatas&) {}

void CanvasController::Replay(float time) {
    StartRoutine(ReplayCor(time));
}

engine::Routine CanvasController::ReplayCor(float time) {
    co_await engine::Seconds{time};
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene("Main");
}
