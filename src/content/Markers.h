#pragma once

class HWPManager;
class Player;

namespace content {

// The screen markers of "Main": the manager, measuring from the player, and the player's own
// marker (a disc icon and an arrow that points down unrotated, both drawn in code).
struct Markers {
    static HWPManager* Build(Player& player);
};

} // namespace content
