/*
 * Counts obstacle hits and lost blades while the game is in play, then pays the run once. Update
 * drives it: Watch gathers the counts frame by frame, and Pay runs when the level is completed and
 * the boss has come to rest. Pay adds to the balances, stores them and refreshes the display.
 */
#include "content/skins/Purse.h"

#include "content/finish/FinishReward.h"
#include "engine/core/SceneManager.h"
#include "game/core/A.h"
#include "game/core/Data.h"
#include "game/core/ExtensionData.h"
#include "game/core/GameController.h"
#include "game/forging/ForgeTable.h"
#include "game/forging/Sword.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

#include <limits>

namespace content {

int Purse::Coins(int segment, int level, int kills) {
    if (segment < 1) return 0;
    // Worked out in 64 bits and then clamped to the range of int. Segment 3 on level 2 with 5
    // kills gives 3 * 12 + 2 * 5 = 46.
    const long long c = static_cast<long long>(segment) * (kBase + static_cast<long long>(level)) +
                        static_cast<long long>(kPerKill) * kills;
    return c < 0 ? 0
                 : (c > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                        : static_cast<int>(c));
}

void Purse::Awake() {
    // Static values outlive the scene, so the last run's payment is cleared here.
    LastCoins = 0;
    LastDiamonds = 0;
}

void Purse::Start() {
    // Looked up once the scene is built: while it is being built the search does not see it.
    if (!forge) forge = engine::Ref<ForgeTable>(engine::SceneManager::FindFirstOfType<ForgeTable>());
}

void Purse::Update() {
    if (paid_) return;
    if (GameController::State == GameState::Playing) Watch();
    if (GameController::State == GameState::LevelCompleted && FinishReward::Rested) Pay();
}

void Purse::Watch() {
    Player* p = player.Get();
    if (!p) return;
    const StackWatch::Change change = watch_.Read(*p, forge.Get());
    if (change.hit) ++hits_;
    // Only losses count; blades gained later do not make up for them.
    if (change.bladeDelta < 0) lost_ -= change.bladeDelta;
}

void Purse::Pay() {
    paid_ = true;
    LastCoins = Coins(FinishReward::LastSegment, GameController::Level, GameController::Kills);
    LastDiamonds = Flawless(hits_, lost_, GameController::Kills) && LastCoins > 0 ? 1 : 0;
    // Compares before adding, so the sum cannot overflow. LastCoins is never negative, which keeps
    // the subtraction in range.
    if (GameController::Coin > std::numeric_limits<int>::max() - LastCoins)
        GameController::Coin = std::numeric_limits<int>::max();
    else
        GameController::Coin += LastCoins;
    if (GameController::Diamond < std::numeric_limits<int>::max()) GameController::Diamond += LastDiamonds;
    ExtensionData::Set(Data::Coin, GameController::Coin);
    ExtensionData::Set(Data::Diamond, GameController::Diamond);
    A::CC().HudCoin(GameController::Coin);
    A::CC().HudDiamond(GameController::Diamond);
}

} // namespace content
