#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"

class FormatTxt;
class LeaderBoard;

// The level-completed screen: the level and the full leaderboard. With time > 0 the scene
// reloads by itself that many seconds after the screen is filled.
class LevelCompleted : public MB {
public:
    engine::Ref<FormatTxt> level;
    engine::Ref<LeaderBoard> leaderBoard;
    float time = 1;

    void Data(int levelValue, const LeaderBoardDatas& datas);
};
