/*
 * Derives the cause of a failed run from its clock and fills the end screen's labels each time the
 * screen is enabled.
 */
#include "content/feel/FailReason.h"

#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/ui/CanvasController.h"

namespace content {

FailReason::Why FailReason::Current() {
    // Only the clock is consulted, so it must still hold the run's final time when this is called;
    // a time equal to the limit counts as time up.
    return A::CC().time >= GameController::GameTime ? Why::TimeUp : Why::SwordBroken;
}

const char* FailReason::Title(Why why) {
    return why == Why::TimeUp ? "TIME'S UP" : "SWORD BROKEN";
}

const char* FailReason::Detail(Why why) {
    return why == Why::TimeUp ? "reach the finish before the clock runs out"
                              : "every 2nd kill costs a blade: take iron";
}

void FailReason::OnEnable() {
    const Why why = Current();
    if (title) title->text = Title(why);
    if (detail) detail->text = Detail(why);
}

} // namespace content
