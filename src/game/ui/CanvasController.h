#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/GameState.h"
#include "game/core/Singleton.h"
#include "game/ui/LeaderBoardData.h"

#include <string>

namespace engine {
class InputField;
class SceneObject;
} // namespace engine
class GameOver;
class NewBest;
class LevelCompleted;
class HudTime;
class FormatTxt;
class LevelBar;
class LeaderBoard;

// The screens and head-up display of "Main": which panel shows as the game moves from the start
// menu to play, pause and a result screen; the head-up display's values; the level's countdown,
// which ends the run at zero; the player's name from the start menu; the in-play leaderboard.
// Every reference is set by the scene and may be empty: what needs an empty one does nothing.
// The operations are virtual so a scene (or a test) can stand in its own screens.
class CanvasController : public Singleton<CanvasController> {
public:
    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::SceneObject> hud;
    engine::Ref<::GameOver> gameOverComplete; // the run was reported complete
    engine::Ref<::GameOver> gameOverUnCompleted;
    engine::Ref<::NewBest> newBest;
    engine::Ref<::LevelCompleted> levelCompleted;
    engine::Ref<engine::SceneObject> pause;
    engine::Ref<::HudTime> hudTime; // without it the level has no time limit
    engine::Ref<FormatTxt> hudKills;
    engine::Ref<FormatTxt> hudScore;
    engine::Ref<FormatTxt> hudBest;
    engine::Ref<FormatTxt> hudDiamond;
    engine::Ref<FormatTxt> hudCoin;
    engine::Ref<FormatTxt> hudLife;
    engine::Ref<LevelBar> hudLevelBar;
    engine::Ref<LeaderBoard> hudLeaderBoard;
    GameState tmpGs = GameState::Starting;         // the state the pause screen interrupted
    engine::Ref<engine::InputField> playerNameInp; // the "PlayerName" input, found at start-up
    float time = 0;                                // play time counted by the countdown

    virtual void HudScore(float score);
    virtual void HudBest(float best);
    virtual void HudCoin(int coin);
    virtual void HudDiamond(int diamond);
    virtual void HudKills(int kills);
    virtual void HudLife(int life);
    virtual void HudTime(float time);
    virtual void HudLevelBar(int level, float progressScore, float progressBest,
                             const std::string& progressText, int stage);
    virtual void HudLeaderBoard(const LeaderBoardDatas& datas);
    // Hides the start menu, shows the head-up display.
    virtual void ShowHud();

    // Each waits time seconds of scaled game time (the next frame at the earliest), then acts
    // once; they return at once.
    virtual void GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas,
                          bool isComplete);
    virtual void NewBest(float time, float score, int level, const LeaderBoardDatas& datas);
    virtual void LevelCompleted(float time, int level, const LeaderBoardDatas& datas);
    // The pause panel with the time scale at 0, and back; nothing without a pause panel.
    virtual void Pause(float time);
    virtual void Resume(float time);
    // Time scale 1 and "Main" loaded in place of the current scene.
    virtual void Replay(float time);

    // The play button: stores the typed name, gives the player's row that name, starts play.
    virtual void Play();
    // The stored name into GameController::PlayerName and the "PlayerName" input.
    virtual void ReadPlayerName();
    // The same for the input found at start-up, even while the menu is hidden: the tuning panel
    // calls it after it saved or cleared the store, so that play does not store the old text.
    virtual void ShowStoredName();

    void Start() override;
    void Update() override;

private:
    engine::Routine GameOverCor(float time, float score, float best, int level, LeaderBoardDatas datas,
                                bool isComplete);
    engine::Routine NewBestCor(float time, float score, int level, LeaderBoardDatas datas);
    engine::Routine LevelCompletedCor(float time, int level, LeaderBoardDatas datas);
    engine::Routine PauseCor(float time);
    engine::Routine ResumeCor(float time);
    engine::Routine ReplayCor(float time);

    LeaderBoardDatas rows_; // the in-play board's rows, refilled every playing frame
};
