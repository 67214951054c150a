/*
 * Works out the result lines purely from the elapsed time and writes them to whichever texts are
 * set. OnEnable restarts the clock, and Update advances it until the last line has settled, after
 * which the texts are left alone.
 */
#include "content/feel/ResultBreakdown.h"

#include "content/finish/FinishReward.h"
#include "content/skins/Purse.h"
#include "engine/core/Time.h"
#include "engine/math/NumberText.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
// The part of `target` shown `t` seconds after its line started counting.
float Counted(float t, float target) {
    if (t <= 0) return 0;
    // A target of 10 shows 5 at 0.2 s and stays at 10 from 0.4 s on.
    const float f = std::min(1.0f, t / ResultBreakdown::kCountTime);
    return std::round(target * f);
}
std::string N(float v) {
    return engine::NumberText::General(v);
}
} // namespace

ResultBreakdown::Lines ResultBreakdown::At(float t, int kills, int segment, float score, float best,
                                           int coins, int diamonds) {
    Lines l;
    const float d = kLineDelay;
    l.kills = "KILLS   +" + N(Counted(t, static_cast<float>(kills)));
    // The finish bonus is twice the segment. Segment 5 at t = 0.55 is 0.2 s into its line and
    // shows +5, on its way to +10.
    l.finish = t < d ? std::string()
                     : "FINISH x" + std::to_string(segment) + "   +" +
                           N(Counted(t - d, 2.0f * static_cast<float>(segment)));
    l.total = t < 2 * d ? std::string() : "TOTAL   " + N(Counted(t - 2 * d, score));
    // Takes the larger of the two, so the best never settles below the total above it.
    l.best = t < 3 * d ? std::string() : "BEST   " + N(Counted(t - 3 * d, std::max(best, score)));
    l.coins = t < 4 * d ? std::string() : "COINS   +" + N(Counted(t - 4 * d, static_cast<float>(coins)));
    // Appears whole instead of counting, at 4 * 0.35 + 0.4 = 1.8 s when the coins have settled,
    // and stays empty without diamonds.
    l.diamond = t < 4 * d + kCountTime || diamonds <= 0
                    ? std::string()
                    : "FLAWLESS   +" + std::to_string(diamonds) + (diamonds == 1 ? " DIAMOND" : " DIAMONDS");
    return l;
}

void ResultBreakdown::OnEnable() {
    t_ = 0;
    done_ = false;
    // Writes the lines for t = 0 at once, so that texts from an earlier showing do not linger.
    Update();
}

void ResultBreakdown::Update() {
    if (done_) return;
    const Lines l = At(t_, GameController::Kills, FinishReward::LastSegment, GameController::Score,
                       GameController::Best(), Purse::LastCoins, Purse::LastDiamonds);
    if (kills) kills->text = l.kills;
    if (finish) finish->text = l.finish;
    if (total) total->text = l.total;
    if (best) best->text = l.best;
    if (coins) coins->text = l.coins;
    if (diamond) diamond->text = l.diamond;
    // Judged by the time just written, before it advances, so updating stops only after the
    // settled texts are in place.
    done_ = t_ >= 4 * kLineDelay + kCountTime;
    t_ += engine::Time::DeltaTime();
}

} // namespace content
