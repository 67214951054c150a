/*
 * Hands each result to its own display and skips a display that is not set.
 */
#include "game/ui/GameOver.h"

#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoard.h"

void GameOver::Data(float scoreValue, float bestValue, int, const LeaderBoardDatas& datas) {
    if (score) score->Data(scoreValue);
    if (best) best->Data(bestValue);
    if (leaderBoard) leaderBoard->Data(datas);
}
