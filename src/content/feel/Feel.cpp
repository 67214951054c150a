/*
 * Creates one scene object each for the event feedback, the retry and the time warp, and builds
 * the spin disc on the player. The player must exist first: three of the four keep a reference to
 * it, and TimeWarp relies on running after the runner's own scripts.
 */
#include "content/feel/Feel.h"

#include "content/feel/Feedback.h"
#include "content/feel/QuickRetry.h"
#include "content/feel/SpinTrail.h"
#include "content/feel/TimeWarp.h"
#include "engine/core/SceneObject.h"
#include "game/player/Player.h"

namespace content {

void Feel::Build(Player& player) {
    auto* feedback = engine::SceneObject::Create("Feedback")->AddComponent<Feedback>();
    feedback->player = engine::Ref<Player>(&player);
    engine::SceneObject::Create("QuickRetry")->AddComponent<QuickRetry>();
    engine::SceneObject::Create("TimeWarp")->AddComponent<TimeWarp>()->player = engine::Ref<Player>(&player);
    SpinTrail::Build(player);
}

} // namespace content
