/*
 * Runs an attempt from loading to result: Start copies the stored values into the statics and
 * fills the HUD, Play opens the run, and GameOver or LevelCompleted closes it. State guards that
 * path: both endings require Playing and then leave it, so a second report is ignored. An ending
 * first reports to analytics, then updates state and store, then calls the canvas and last raises
 * its event. The statics outlive the scene, so Start has to set the run's counters anew.
 */
#include "game/core/GameController.h"

#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Prefs.h"
#include "game/core/A.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/level/LevelSpawner.h"
#include "game/ui/CanvasController.h"

#include <cstdio>
#include <limits>

namespace ETC = ExtensionTypeCast;

// Reads the store at each call, so a record written by GameOver shows up at once.
float GameController::Best() {
    return ETC::F(Data::Best);
}

bool GameController::IsWin() {
    return ETC::B(Data::IsWin);
}

std::vector<engine::Color> GameController::DefaultBotCols() {
    return {C255(233, 30, 99, 255),  C255(156, 39, 176, 255),  C255(103, 58, 183, 255),
            C255(63, 81, 181, 255),  C255(33, 150, 243, 255),  C255(3, 169, 244, 255),
            C255(0, 188, 212, 255),  C255(0, 150, 136, 255),   C255(76, 175, 80, 255),
            C255(139, 195, 74, 255), C255(205, 220, 57, 255),  C255(255, 235, 59, 255),
            C255(255, 193, 7, 255),  C255(255, 152, 0, 255),   C255(255, 87, 34, 255),
            C255(121, 85, 72, 255),  C255(158, 158, 158, 255), C255(96, 125, 139, 255)};
}

std::string GameController::LevelName(int level) {
    // The sign stands before the five digits: a field width would count it as one of them.
    const long long value = level; // so that the lowest int has a magnitude
    char buf[32];
    // 7 gives "level_00007", and 123456 keeps all six digits. The longest result, for the lowest
    // int, takes 17 characters and the terminator.
    std::snprintf(buf, sizeof buf, "level_%s%05lld", value < 0 ? "-" : "", value < 0 ? -value : value);
    return buf;
}

void GameController::RegisterFields(engine::ClassFields<GameController>& f) {
    // The strings are the lookup keys, so they must stay as they are for code that finds a field
    // by name, even if a member is renamed.
    f.AddStatic("State", &State)
        .AddStatic("Score", &Score)
        .AddStatic("GameTime", &GameTime)
        .AddStatic("Level", &Level)
        .AddStatic("Diamond", &Diamond)
        .AddStatic("Coin", &Coin)
        .AddStatic("Kills", &Kills)
        .AddStatic("Life", &Life)
        .AddStatic("PlayerSkinIdx", &PlayerSkinIdx)
        .AddStatic("PlayerName", &PlayerName)
        .AddStatic("IsVibration", &IsVibration);
    // gameTime and GameTime differ only in case: this one is the scene setting that Start copies
    // into the static.
    f.Add("isStartButton", &GameController::isStartButton)
        .Add("isNewBest", &GameController::isNewBest)
        .Add("isPauseButton", &GameController::isPauseButton)
        .Add("gameTime", &GameController::gameTime)
        .Add("gameOverWaitTime", &GameController::gameOverWaitTime)
        .Add("levelCompletedWaitTime", &GameController::levelCompletedWaitTime)
        .Add("isLbhBgColConst", &GameController::isLbhBgColConst)
        .Add("LbhPlayerCol", &GameController::LbhPlayerCol)
        .Add("LbhBotCol", &GameController::LbhBotCol)
        .Add("isLbgNameUseCol", &GameController::isLbgNameUseCol)
        .Add("LbgPlayerCol", &GameController::LbgPlayerCol)
        .Add("LbgBotCol", &GameController::LbgBotCol)
        .Add("showFollowLive", &GameController::showFollowLive)
        .Add("followType", &GameController::followType)
        .Add("isNameUppercase", &GameController::isNameUppercase)
        .Add("playerCol", &GameController::playerCol)
        .Add("botCols", &GameController::botCols)
        .Add("companyName", &GameController::companyName)
        .Add("companyWebSite", &GameController::companyWebSite)
        .Add("productName", &GameController::productName)
        .Add("version", &GameController::version)
        .Add("screenshotName", &GameController::screenshotName);
}

void GameController::Awake() {
    // Vertical synchronisation stays off in the windowed loop, which sleeps to the target rate.
    engine::Time::SetTargetFrameRate(60);
}

void GameController::Start() {
    State = GameState::Starting;
    GameTime = gameTime;
    Score = ETC::F(Data::Score);
    Coin = ETC::I(Data::Coin);
    Diamond = ETC::I(Data::Diamond);
    Level = ETC::I(Data::Level);
    IsVibration = ETC::B(Data::IsVibration);
    PlayerSkinIdx = ETC::I(Data::PlayerSkinIdx);
    // Kills and lives are not loaded from the store; each attempt begins with these values.
    Kills = 0;
    Life = 1;

    CanvasController& cc = A::CC();
    cc.HudScore(Score);
    cc.HudBest(Best());
    cc.HudCoin(Coin);
    cc.HudDiamond(Diamond);
    cc.HudKills(Kills);
    cc.HudLife(Life);
    cc.HudLevelBar(Level, 0, 0, "", 1);

    // Comes after the statics are set, so the spawner starts with this attempt's values in place;
    // OnGameStarted likewise needs Level for the reported name.
    A::LS().Init();
    OnGameStarted();
}

void GameController::Update() {
    if (IsStarting() && !isStartButton && IsDown()) Play();
    // State is not changed here; ending the pause is left to the canvas controller.
    if (IsPause() && !isPauseButton && IsDown()) A::CC().Resume(0);
}

void GameController::OnQuit() {
    engine::Time::SetTimeScale(1);
    // Start loads the score from the store, so without this reset the next launch would go on with
    // the score kept from a completed level.
    ExtensionData::Set(Data::Score, 0.0f);
}

// Does not check State itself; Update calls it only while starting. State is set before the event,
// so handlers already find the game playing.
void GameController::Play() {
    State = GameState::Playing;
    A::CC().ShowHud();
    OnGamePlay.Raise(this);
}

void GameController::GameOver(bool isComplete) {
    GameOver(isComplete, LeaderBoardData::GetDatas());
}

// isComplete only reaches the game-over screen: analytics gets a failure and the stored result is
// false whatever its value.
void GameController::GameOver(bool isComplete, const LeaderBoardDatas& datas) {
    if (!IsPlaying()) return;
    OnGameFinished(false);
    LeaderBoardData::RemoveNames();
    State = GameState::GameOver;
    ExtensionData::Set(Data::IsWin, false);
    ExtensionData::Set(Data::Score, 0.0f);
    // Compares the static Score, which the reset of the stored one leaves intact. An equal score
    // is not a new best.
    if (Best() < Score) {
        ExtensionData::Set(Data::Best, Score);
        if (isNewBest) {
            A::CC().NewBest(gameOverWaitTime, Score, Level, datas);
            // This branch returns early, so it has to raise the event itself.
            OnGameOver.Raise(this);
            return;
        }
    }
    // Best() is read again after the write: with an old best of 50, a score of 80 and isNewBest
    // off, the screen gets 80 for both.
    A::CC().GameOver(gameOverWaitTime, Score, Best(), Level, datas, isComplete);
    OnGameOver.Raise(this);
}

void GameController::LevelCompleted() {
    LevelCompleted(LeaderBoardData::GetDatas());
}

void GameController::LevelCompleted(const LeaderBoardDatas& datas) {
    if (!IsPlaying()) return;
    OnGameFinished(true);
    State = GameState::LevelCompleted;
    ExtensionData::Set(Data::IsWin, true);
    // Keeps the score for the next attempt, whose Start continues from it; the best score is
    // compared only in GameOver.
    ExtensionData::Set(Data::Score, Score);
    // A hand-edited store can hold the largest level: it stays there instead of wrapping around.
    ExtensionData::Set(Data::Level, Level < std::numeric_limits<int>::max() ? Level + 1 : Level);
    // The static Level is still the finished one: completing level 4 stores 5 but passes 4 here,
    // and Start picks up the 5 later.
    A::CC().LevelCompleted(levelCompletedWaitTime, Level, datas);
    OnLevelCompleted.Raise(this);
}

void GameController::OnGameStarted() {
    // This flag is not among the Data keys that ExtensionData registers, so its type is declared
    // here. It makes the start and completion of level 0 go out once per preference store.
    engine::Prefs::Expect("LevelZero", engine::Prefs::Type::Int);
    if (engine::Prefs::GetInt("LevelZero", 0) == 0) {
        engine::Prefs::SetInt("LevelZero", 1);
        engine::Analytics::Progression(engine::ProgressionStatus::Start, LevelName(0));
        engine::Analytics::Progression(engine::ProgressionStatus::Complete, LevelName(0));
    }
    engine::Analytics::Progression(engine::ProgressionStatus::Start, LevelName(Level));
}

// Must run while Level and Score still belong to the finished run. The score is truncated for the
// report, so 12.9 is sent as 12.
void GameController::OnGameFinished(bool isLevelComplete) {
    engine::Analytics::Progression(isLevelComplete ? engine::ProgressionStatus::Complete
                                                   : engine::ProgressionStatus::Fail,
                                   LevelName(Level), ETC::I(Score));
}
