/*
 * Switches the game's screens and feeds the HUD, skipping panels the scene does not have. Start
 * leaves just the menu up, and ShowHud swaps it for the HUD. During play, Update refreshes the
 * leaderboard and runs the countdown that can end the game. The end screens, pause, resume and
 * replay each start a routine that waits t seconds before acting. Pause and resume work as a pair
 * through the shared time scale, the game state and the state saved in tmpGs.
 */
#include "game/ui/CanvasController.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "game/core/A.h"
#include "game/core/Data.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/core/GameController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/HudTime.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"
#include "toolkit/ExtensionEntity.h"

namespace {

// An empty reference is skipped: the scene may leave any panel out.
template <class T> void Show(const engine::Ref<T>& ref) {
    if (ref) ExtensionEntity::Show(ref);
}
template <class T> void Hide(const engine::Ref<T>& ref) {
    if (ref) ExtensionEntity::Hide(ref);
}

} // namespace

void CanvasController::HudScore(float score) {
    if (hudScore) hudScore->Data(score);
}
void CanvasController::HudBest(float best) {
    if (hudBest) hudBest->Data(best);
}
void CanvasController::HudCoin(int coin) {
    // The HUD fields take floats, which hold whole numbers exactly up to 16,777,216.
    if (hudCoin) hudCoin->Data(static_cast<float>(coin));
}
void CanvasController::HudDiamond(int diamond) {
    if (hudDiamond) hudDiamond->Data(static_cast<float>(diamond));
}
void CanvasController::HudKills(int kills) {
    if (hudKills) hudKills->Data(static_cast<float>(kills));
}
void CanvasController::HudLife(int life) {
    if (hudLife) hudLife->Data(static_cast<float>(life));
}
void CanvasController::HudTime(float t) {
    if (hudTime) hudTime->Data(t);
}
void CanvasController::HudLevelBar(int level, float progressScore, float progressBest,
                                   const std::string& progressText, int stage) {
    if (hudLevelBar) hudLevelBar->Data(level, progressScore, progressBest, progressText, stage);
}
// Update calls this on every playing frame with fresh rows, so rows passed in from elsewhere last
// only until then.
void CanvasController::HudLeaderBoard(const LeaderBoardDatas& datas) {
    if (hudLeaderBoard) hudLeaderBoard->Data(datas);
}

void CanvasController::ShowHud() {
    Hide(menu);
    Show(hud);
}

// Returns at once; the panel appears when the routine resumes. The routine takes its own copy of
// the rows, because the caller's may be gone by the time the wait is over.
void CanvasController::GameOver(float t, float score, float best, int level, const LeaderBoardDatas& datas,
                                bool isComplete) {
    StartRoutine(GameOverCor(t, score, best, level, datas, isComplete));
}
void CanvasController::NewBest(float t, float score, int level, const LeaderBoardDatas& datas) {
    StartRoutine(NewBestCor(t, score, level, datas));
}
void CanvasController::LevelCompleted(float t, int level, const LeaderBoardDatas& datas) {
    StartRoutine(LevelCompletedCor(t, level, datas));
}
void CanvasController::Pause(float t) {
    StartRoutine(PauseCor(t));
}
void CanvasController::Resume(float t) {
    StartRoutine(ResumeCor(t));
}
void CanvasController::Replay(float t) {
    StartRoutine(ReplayCor(t));
}

// The name is taken from the field, stored and given to the leaderboard before the game starts, so
// play begins with the name as typed. Without a field, the current PlayerName is used.
void CanvasController::Play() {
    if (playerNameInp) GameController::PlayerName = playerNameInp->GetText();
    ExtensionData::Set(Data::PlayerName, GameController::PlayerName);
    LeaderBoardData::SetPlayerData(GameController::PlayerName);
    A::GC().Play();
}

void CanvasController::ReadPlayerName() {
    engine::SceneObject* obj = engine::SceneManager::Find("PlayerName");
    // An inactive field is treated like an absent one: playerNameInp and PlayerName stay as they
    // were.
    if (!obj || !obj->IsActiveInHierarchy()) return;
    engine::InputField* field = obj->GetComponent<engine::InputField>();
    if (!field) return;
    playerNameInp = field;
    GameController::PlayerName = ExtensionTypeCast::Str(Data::PlayerName);
    field->SetText(GameController::PlayerName);
}

// Reloads the stored name even when there is no field to show it in, discarding text that was
// typed but not yet stored by Play.
void CanvasController::ShowStoredName() {
    GameController::PlayerName = ExtensionTypeCast::Str(Data::PlayerName);
    if (playerNameInp) playerNameInp->SetText(GameController::PlayerName);
}

void CanvasController::Start() {
    Show(menu);
    Hide(hud);
    Hide(gameOverComplete);
    Hide(gameOverUnCompleted);
    Hide(newBest);
    Hide(levelCompleted);
    Hide(pause);
    ReadPlayerName();
}

void CanvasController::Update() {
    if (!IsPlaying()) return;
    if (hudLeaderBoard) {
        // Fills the same member list every frame, so its storage can be reused.
        LeaderBoardData::GetDatas(rows_);
        HudLeaderBoard(rows_);
    }
    // The countdown depends on the time display: in a scene without one, no time passes here and
    // this method never ends the game.
    if (!hudTime) return;
    time += DT();
    // With a GameTime of 60 and 45.5 s played, 14.5 is shown.
    const float remaining = GameController::GameTime - time;
    if (remaining > 0) {
        HudTime(remaining);
    } else {
        // The last frame usually steps past the limit, so 0 is shown explicitly instead of a
        // negative time or the previous frame's remainder.
        HudTime(0);
        A::GC().GameOver(true);
    }
}

// Each routine waits afresh, also for 0: the effect never happens inside the call.
engine::Routine CanvasController::GameOverCor(float t, float score, float best, int level,
                                              LeaderBoardDatas datas, bool isComplete) {
    co_await engine::Seconds{t};
    engine::Ref<::GameOver> panel = isComplete ? gameOverComplete : gameOverUnCompleted;
    // The check comes before the HUD is hidden, so a scene without the chosen panel keeps its HUD
    // on screen. The two routines below follow the same order.
    if (!panel) co_return;
    Hide(hud);
    Show(panel);
    panel->Data(score, best, level, datas);
}

engine::Routine CanvasController::NewBestCor(float t, float score, int level, LeaderBoardDatas datas) {
    co_await engine::Seconds{t};
    if (!newBest) co_return;
    Hide(hud);
    Show(newBest);
    newBest->Data(score, level, datas);
}

engine::Routine CanvasController::LevelCompletedCor(float t, int level, LeaderBoardDatas datas) {
    co_await engine::Seconds{t};
    if (!levelCompleted) co_return;
    Hide(hud);
    Show(levelCompleted);
    levelCompleted->Data(level, datas);
}

engine::Routine CanvasController::PauseCor(float t) {
    co_await engine::Seconds{t};
    // Without a pause panel nothing is frozen and the state stays as it is; the resume has the
    // same guard, so the two stay matched.
    if (!pause) co_return;
    Show(pause);
    engine::Time::SetTimeScale(0);
    // A second pause before the resume (the key and the button in one frame) must not save
    // Pause itself as the state to go back to: the resume would then never end the pause.
    if (GameController::State != GameState::Pause) tmpGs = GameController::State;
    GameController::State = GameState::Pause;
}

engine::Routine CanvasController::ResumeCor(float t) {
    co_await engine::Seconds{t};
    if (!pause) co_return;
    Hide(pause);
    engine::Time::SetTimeScale(1);
    // Goes back to the state saved by the pause, so a pause has to have run first. A game paused
    // during play returns to play.
    GameController::State = tmpGs;
}

engine::Routine CanvasController::ReplayCor(float t) {
    co_await engine::Seconds{t};
    // A replay may be chosen while paused. The time scale is restored before loading because Start
    // does not set it, and the reloaded scene could otherwise begin frozen.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene("Main");
}
