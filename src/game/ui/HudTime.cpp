/*
 * Writes the given time as text; without a text nothing happens.
 */
#include "game/ui/HudTime.h"

#include "engine/ui/Text.h"
#include "game/ui/A.Format.h"

void HudTime::Data(float data) {
    if (txt) txt->text = A::TimeStr(data);
}
