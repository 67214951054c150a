#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"

class FormatTxt;
class LeaderBoard;

// A game-over screen: the score, the best score and the full leaderboard.
class GameOver : public MB {
public:
    engine::Ref<FormatTxt> score;
    engine::Ref<FormatTxt> best;
    engine::Ref<LeaderBoard> leaderBoard;

    // level is not shown.
    void Data(float scoreValue, float bestValue, int level, const LeaderBoardDatas& datas);
};
