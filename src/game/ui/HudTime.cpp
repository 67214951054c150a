/*
 * Writes a time to the text component, skipping the string building while the second count and the
 * displayed text match the last write.
 */
#include "game/ui/HudTime.h"

#include "engine/ui/Text.h"
#include "game/ui/A.Format.h"

void HudTime::Data(float data) {
    if (!txt) return;
    const long long seconds = A::TimeStrSeconds(data);
    if (seconds == shownSeconds_ && txt->text == shown_) return; // also rewritten if changed elsewhere
    shown_ = A::TimeStr(data);
    shownSeconds_ = seconds;
    txt->text = shown_;
}
