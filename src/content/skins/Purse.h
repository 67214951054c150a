#pragma once

#include "content/run/StackWatch.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ForgeTable;
class Player;

namespace content {

// What a completed run pays: coins for the finish segment the boss rests in, more on later
// levels, plus the kills; a diamond for a flawless run (no obstacle hit, and no segment lost to
// a kill beyond the sword's own rule of one per second kill, so an armoured enemy's cost
// spoils it). Paid once, when the boss has come to rest; stored in Coin and Diamond at once.
class Purse : public engine::Behaviour {
public:
    static constexpr int kBase = 10;   // coins per finish segment on level 0
    static constexpr int kPerKill = 2; // coins per kill

    engine::Ref<Player> player;
    engine::Ref<ForgeTable> forge; // found at the start when not given

    // The last paid run's coins and diamonds (0 before a payment in this scene).
    static inline int LastCoins = 0;
    static inline int LastDiamonds = 0;

    // segment · (kBase + level) + kPerKill · kills; nothing for a segment below 1.
    static int Coins(int segment, int level, int kills);
    // No obstacle hit, and no more segments lost than the sword's rule takes for `kills`.
    static bool Flawless(int hits, int lost, int kills) { return hits == 0 && lost <= kills / 2; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Watch();
    void Pay();

    StackWatch watch_;
    int hits_ = 0, lost_ = 0; // obstacle hits, segments lost while held
    bool paid_ = false;
};

} // namespace content
