#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace content {

// The runner's skins: a body and limb colour, a hat of primitives and the colour of the sword's
// trail, each with a price in coins. Skin 0 is free and always owned; the rest are bought once
// (kept as a bit set under the preference key kOwnedKey) and chosen into PlayerSkinIdx.
struct Skins {
    enum class Hat { None, Cap, Crest, Crown, Horns, TopHat, Halo };
    struct Skin {
        const char* name;
        int price;
        engine::Color body, limbs, trail;
        Hat hat;
    };
    static constexpr const char* kOwnedKey = "SkinsOwned";

    static const std::vector<Skin>& All();
    // The chosen skin's index, clamped into the table (a hand-edited store may hold anything).
    static int Chosen();
    static bool Owned(int i);
    // Buys skin i when it is not owned and the stored coins cover its price: the coins go down,
    // the skin is owned and chosen. False (and nothing changes) otherwise.
    static bool Buy(int i);
    // Chooses an owned skin; false for one not owned.
    static bool Choose(int i);
    // The cheapest skin not yet owned, or -1 when every one is.
    static int NextUnowned();
};

} // namespace content
