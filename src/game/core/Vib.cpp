/*
 * Turns haptic kinds into platform vibration calls. Vib is a scoped enum and does not convert to a
 * number, so a kind cannot slip into the millisecond overload, which skips the player's setting.
 */
#include "game/core/Vib.h"

#include "engine/platform/Vibration.h"
#include "game/core/GameController.h"

namespace A {

void Vibrate(std::int64_t ms) {
    engine::Vibration::Vibrate(ms);
}

void Vibrate(Vib v) {
    // Tested before the switch so that no kind reaches the platform while the setting is off.
    if (!GameController::IsVibration) return;
    // Patterns start with a wait, then alternate vibrating and waiting (played once).
    switch (v) {
    case Vib::Success:
        engine::Vibration::Vibrate({20, 20}, -1);
        break;
    case Vib::Warning:
        // Waits 10 ms, then vibrates for 10 ms.
        engine::Vibration::Vibrate({10, 10}, -1);
        break;
    case Vib::Error:
        engine::Vibration::Vibrate({20, 20, 20}, -1);
        break;
    case Vib::Light:
        engine::Vibration::Vibrate(10);
        break;
    case Vib::Medium:
        engine::Vibration::Vibrate(15);
        break;
    case Vib::Heavy:
        engine::Vibration::Vibrate(20);
        break;
    }
}

} // namespace A
