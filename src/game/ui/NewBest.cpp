/*
 * Hands the score to its text widget, if one is set.
 */
#include "game/ui/NewBest.h"

#include "game/ui/FormatTxt.h"

void NewBest::Data(float scoreValue, int, const LeaderBoardDatas&) {
    if (score) score->Data(scoreValue);
}
