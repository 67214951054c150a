/*
 * Counts a run's coins into a bar and a line of text aimed at the cheapest skin not yet owned.
 * Each frame Update works out a coin total from the time since OnEnable, and only when that total
 * moves does it ask Skins for the target and pass both to Fill and Line. GameController::Coin
 * already includes the run's coins, so the count climbs up to it from below.
 */
#include "content/skins/SkinProgress.h"

#include "content/feel/ResultBreakdown.h"
#include "content/skins/Purse.h"
#include "content/skins/Skins.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"

#include <algorithm>
#include <cmath>

namespace content {

std::string SkinProgress::Line(int coins, int next) {
    if (next < 0) return "EVERY SKIN IS YOURS";
    const Skins::Skin& s = Skins::All()[static_cast<std::size_t>(next)];
    if (coins >= s.price) return std::string("NEW SKIN: ") + s.name + "!";
    return std::string("NEXT SKIN ") + s.name + "   " + std::to_string(coins) + " / " +
           std::to_string(s.price);
}

float SkinProgress::Fill(int coins, int next) {
    if (next < 0) return 1;
    const int price = Skins::All()[static_cast<std::size_t>(next)].price;
    // A free skin counts as full, which also keeps a zero price out of the division.
    return price <= 0 ? 1.0f : std::clamp(static_cast<float>(coins) / static_cast<float>(price), 0.0f, 1.0f);
}

void SkinProgress::OnEnable() {
    t_ = 0;
    // -1 differs from any count of zero or more, so the Update below redraws even when the screen
    // comes back with the same coins.
    shown_ = -1;
    Update();
}

void SkinProgress::Update() {
    // The run's coins come in with the breakdown's coins line.
    const float start = 4 * ResultBreakdown::kLineDelay;
    // Until the start time f stays 0 and the run's coins are held back. With a balance of 120 and
    // 30 earned, the count starts at 90, passes 105 at f = 0.5 and ends at 120.
    const float f = std::clamp((t_ - start) / ResultBreakdown::kCountTime, 0.0f, 1.0f);
    t_ += engine::Time::DeltaTime();
    const int earned = Purse::LastCoins;
    const int coins =
        GameController::Coin - earned + static_cast<int>(std::round(static_cast<float>(earned) * f));
    if (coins == shown_) return;
    shown_ = coins;
    const int next = Skins::NextUnowned();
    if (fill) fill->SetFillAmount(Fill(coins, next));
    if (text) text->text = Line(coins, next);
}

} // namespace content
