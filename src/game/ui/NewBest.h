#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"

class FormatTxt;

// The new-best screen: only the score.
class NewBest : public MB {
public:
    engine::Ref<FormatTxt> score;

    // level and datas are not shown.
    void Data(float scoreValue, int level, const LeaderBoardDatas& datas);
};
