#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <string_view>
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
    bool isLive = false; // dead rows rank after the live ones and are not shown
    engine::Color col;

    LeaderBoardData(std::string name, float score, float score2, bool isPlayer, bool isLive,
                    engine::Color col)
        : name(std::move(name)), score(score), score2(score2), isPlayer(isPlayer), isLive(isLive), col(col) {}

    // The rows of all characters (A::Characters), in roster order; characters without a row
    // are left out.
    static LeaderBoardDatas GetDatas();
    // The same into out (cleared first), keeping its storage.
    static void GetDatas(LeaderBoardDatas& out);
    // Live rows first, then dead ones; each group by score, highest first, ties in their given
    // order. In place, without allocating.
    static void Sort(LeaderBoardDatas& datas);
    // Index of the first player row, or -1.
    static int PlayerIdx(const LeaderBoardDatas& datas);
    // Gives the player a new live row with this name, the player colour and the run's score so
    // far (GameController::Score, carried from the last level); nothing without a player.
    static void SetPlayerData(const std::string& name);
    // Gives every character a new row: the player one with an empty name, each bot a distinct
    // drawn name and a drawn bot colour.
    static void SetDatas();
    // Every character hides its name label; the rows stay.
    static void RemoveNames();

    // format with "(name)", "(score)", "(score2)" and "(place)" filled in; other text stays.
    std::string Format(std::string_view format, int place) const;
    // The same into out, reusing its storage.
    void Format(std::string& out, std::string_view format, int place) const;
};
