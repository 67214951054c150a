/*
 * Passes the level and rows to the screen's widgets, then requests the timed replay unless time is
 * zero or less.
 */
#include "game/ui/LevelCompleted.h"

#include "game/core/A.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoard.h"

void LevelCompleted::Data(int levelValue, const LeaderBoardDatas& datas) {
    if (level) level->Data(static_cast<float>(levelValue));
    if (leaderBoard) leaderBoard->Data(datas);
    if (time > 0) A::Replay(time);
}
