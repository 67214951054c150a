/*
 * Holds the table of skins and decides which are owned and chosen. Ownership is one integer in the
 * preferences, where bit i stands for row i of the table. The coins and the choice live in
 * GameController and are also written through ExtensionData. Buy pays, sets the bit and then hands
 * over to Choose.
 */
#include "content/skins/Skins.h"

#include "content/art/Palette.h"
#include "engine/platform/Prefs.h"
#include "game/core/Data.h"
#include "game/core/ExtensionData.h"
#include "game/core/GameController.h"

namespace content {

namespace {
using palette::Rgb;
using H = Skins::Hat;

// Bit 0 is added on every read, so skin 0 is owned whatever is stored. A stored 4 reads as 5,
// binary 101: skins 0 and 2.
int OwnedBits() {
    engine::Prefs::Expect(Skins::kOwnedKey, engine::Prefs::Type::Int);
    return engine::Prefs::GetInt(Skins::kOwnedKey, 1) | 1;
}
} // namespace

// A row's place is both its ownership bit and the saved choice, so new skins belong at the end;
// moving a row would give its owners a different skin.
const std::vector<Skins::Skin>& Skins::All() {
    // Prices rise so that each skin takes a few levels more than the one before.
    static const std::vector<Skin> all = {
        {"BLUE", 0, palette::Player, palette::PlayerDark, palette::Gold, H::None},
        {"OCEAN", 100, Rgb(0, 172, 193), Rgb(0, 96, 100), Rgb(128, 222, 234), H::Cap},
        {"FOREST", 250, Rgb(76, 175, 80), Rgb(27, 94, 32), Rgb(174, 234, 0), H::Crest},
        {"SUNSET", 500, Rgb(255, 112, 67), Rgb(191, 54, 12), Rgb(255, 171, 64), H::Crown},
        {"VIOLET", 1000, Rgb(171, 71, 188), Rgb(74, 20, 140), Rgb(234, 128, 252), H::Horns},
        {"FROST", 1600, Rgb(225, 245, 254), Rgb(79, 195, 247), Rgb(179, 229, 252), H::TopHat},
        {"SHADOW", 2400, Rgb(55, 71, 79), Rgb(33, 33, 33), Rgb(158, 158, 158), H::Halo},
        {"RUBY", 3500, Rgb(229, 57, 53), Rgb(136, 14, 79), Rgb(255, 82, 82), H::Horns},
        {"GOLD", 5000, Rgb(255, 202, 40), Rgb(255, 143, 0), Rgb(255, 241, 118), H::Crown},
        {"ROYAL", 7500, Rgb(57, 73, 171), Rgb(255, 193, 7), Rgb(255, 255, 255), H::Crest},
    };
    return all;
}

int Skins::Chosen() {
    const int i = GameController::PlayerSkinIdx;
    return i >= 0 && i < static_cast<int>(All().size()) ? i : 0;
}

bool Skins::Owned(int i) {
    if (i < 0 || i >= static_cast<int>(All().size())) return false;
    return (OwnedBits() >> i) & 1;
}

bool Skins::Buy(int i) {
    if (i < 0 || i >= static_cast<int>(All().size()) || Owned(i)) return false;
    const int price = All()[static_cast<std::size_t>(i)].price;
    if (GameController::Coin < price) return false;
    GameController::Coin -= price;
    ExtensionData::Set(Data::Coin, GameController::Coin);
    // The bit has to be written before Choose, which refuses a skin that isn't owned. Buying skin
    // 3 when only skin 0 is owned stores 1 | 8 = 9.
    engine::Prefs::SetInt(kOwnedKey, OwnedBits() | (1 << i));
    return Choose(i);
}

bool Skins::Choose(int i) {
    if (!Owned(i)) return false;
    GameController::PlayerSkinIdx = i;
    ExtensionData::Set(Data::PlayerSkinIdx, i);
    return true;
}

// Looks at every price and does not rely on the table's order; of two equal prices the lower index
// wins.
int Skins::NextUnowned() {
    int best = -1;
    for (int i = 0; i < static_cast<int>(All().size()); ++i)
        if (!Owned(i) && (best < 0 || All()[static_cast<std::size_t>(i)].price <
                                          All()[static_cast<std::size_t>(best)].price))
            best = i;
    return best;
}

} // namespace content
