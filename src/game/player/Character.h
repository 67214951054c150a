#pragma once

#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"

#include <memory>

// A runner on the track (the player or a bot): carries its leaderboard row.
class Character : public MB {
public:
    std::shared_ptr<LeaderBoardData> data; // may be empty

    // Hides the character's name label; there is none yet.
    void RemoveName();
};
