#pragma once

#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"
#include "game/ui/LeaderBoardUIData.h"

#include <string>
#include <vector>

// A board of slots filled from leaderboard rows. Each direct child of the board is a slot;
// its texts are found by child path below it ("1/0": first child of its second child; empty:
// the slot itself). The in-play board (isHud) lists the top places and keeps its last slot for
// the player's own place; a result board lists every live row and shrinks to their number.
class LeaderBoard : public MB {
public:
    bool isHud = false;
    std::string nameChild;
    std::string nameFormat = "(name)";
    std::string scoreChild;
    std::string scoreFormat = "(score)";
    std::string score2Child;
    std::string score2Format = "(score2)";
    std::vector<LeaderBoardUIData> places; // built at creation from the children

    void Awake() override;
    // Fills the slots from the rows, ranked; datas itself is not changed.
    void Data(const LeaderBoardDatas& datas);
    // Fills slot idx with data at place, or hides it when not active.
    void LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData* data);

private:
    LeaderBoardDatas ranked_; // reused every call: the in-play board is filled every frame
};
