#pragma once

class ForgeTable;
class Player;

namespace content {

// What the runner's carried stack and held sword did since the last reading: a piece picked up,
// pieces knocked off (fewer while no sword is held and the forge is not taking them), segments
// gained or lost on the held sword. The feedback and the run's payment read the same events.
class StackWatch {
public:
    struct Change {
        int stack = 0;       // pieces carried now
        int blades = 0;      // segments of the held sword now (0: none held)
        bool picked = false; // more pieces than before
        bool hit = false;    // fewer pieces, and not to the forge
        int bladeDelta = 0;  // segments gained (+) or lost (-) on a sword held before and now
    };

    // Starts from what the runner carries now.
    void Reset(const Player& p);
    Change Read(const Player& p, const ForgeTable* forge);

private:
    int stack_ = 0, blades_ = 0;
};

} // namespace content
