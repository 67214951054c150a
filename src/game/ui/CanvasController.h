#pragma once

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"
#include "game/ui/LeaderBoardData.h"

#include <string>

// The screens and head-up display of "Main". For now only the operations the game controller
// and A call exist, and only the replay does anything; the displays come with the screens.
// The operations are virtual so a scene (or a test) can stand in its own screens.
class CanvasController : public Singleton<CanvasController> {
public:
    virtual void HudScore(float score);
    virtual void HudBest(float best);
    virtual void HudCoin(int coin);
    virtual void HudDiamond(int diamond);
    virtual void HudKills(int kills);
    virtual void HudLife(int life);
    virtual void HudLevelBar(int level, float progressScore, float progressBest,
                             const std::string& progressText, int stage);
    virtual void ShowHud();
    virtual void Resume(float time);
    // Each waits time scaled seconds, then shows its screen; they return at once.
    virtual void NewBest(float time, float score, int level, const LeaderBoardDatas& datas);
    virtual void GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas,
                          bool isComplete);
    virtual void LevelCompleted(float time, int level, const LeaderBoardDatas& datas);
    // After time scaled seconds: time scale 1 and "Main" loaded in place of the current scene.
    void Replay(float time);

private:
    engine::Routine ReplayCor(float time);
};
