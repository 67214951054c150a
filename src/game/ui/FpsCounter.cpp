/*
 * Counts updates and reports the total about once a second, then restarts.
 */
#include "game/ui/FpsCounter.h"

#include "game/ui/FormatTxt.h"

void FpsCounter::Update() {
    dt += DT();
    n += 1;
    if (dt >= 0.999f) {
        if (fps) fps->Data(static_cast<float>(n));
        n = 0;
        dt = 0;
    }
}
