/*
 * Takes a level's countdown from its plan and styles the clock by the time left: colours change
 * only on crossing the warning mark, while the scale is rewritten on every playing frame of the
 * warning.
 */
#include "content/feel/Countdown.h"

#include "content/levels/LevelPlan.h"
#include "content/levels/LevelTable.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/ui/CanvasController.h"

#include <algorithm>
#include <cmath>

namespace content {

float Countdown::For(int level) {
    return LevelPlan::Of(LevelTable::Main().For(level)).countdown;
}

void Countdown::Update() {
    if (!A::IsPlaying()) return;
    const float left = GameController::GameTime - A::CC().time;
    const bool warn = left <= kWarnTime;
    if (warn != warned_) {
        warned_ = warn;
        if (text) text->color = warn ? engine::Color(1, 0.32f, 0.32f, 1) : engine::Color(1, 1, 1, 0.75f);
        if (plate) plate->color = warn ? engine::Color(0.2f, 0, 0, 0.6f) : engine::Color(0, 0, 0, 0.2f);
        // The beat leaves its own scale behind, so the quiet size has to be put back here.
        if (!warn) GetTransform().SetLocalScale(engine::Vector3(0.8f, 0.8f, 1));
    }
    if (!warn) return;
    // A beat once a second, larger than the quiet size.
    t_ += engine::Time::DeltaTime();
    // The max cuts off the cosine's negative half: the scale falls from 1.35 to 1.25 in a quarter
    // of a second, rests there for half a second, then climbs again.
    const float s = 1.25f + 0.1f * std::max(0.0f, std::cos(6.2831853f * t_));
    GetTransform().SetLocalScale(engine::Vector3(s, s, 1));
}

} // namespace content
