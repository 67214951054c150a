#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

class LeaderBoardData;
// Rows are shared: the character owns its row, lists and boards refer to it.
using LeaderBoardDatas = std::vector<std::shared_ptr<LeaderBoardData>>;

// One character's leaderboard row.
class LeaderBoardData {
public:
    std::string name;
    float score = 0;
    float score2 = 0;
    bool isPlayer = false;
    bool isLive = false;
    engine::Color col;

    LeaderBoardData(std::string name, float score, float score2, bool isPlayer, bool isLive,
                    engine::Color col)
        : name(std::move(name)), score(score), score2(score2), isPlayer(isPlayer), isLive(isLive), col(col) {}

    // The rows of all characters (A::Characters), in roster order; characters without a row
    // are left out.
    static LeaderBoardDatas GetDatas();
    // Every character hides its name label; the rows stay.
    static void RemoveNames();
};
