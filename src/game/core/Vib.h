#pragma once

#include <cstdint>

// The haptic kinds of A::Vibrate(Vib).
enum class Vib : int {
    Success = 0, // pattern 20, 20
    Warning = 1, // pattern 10, 10
    Error = 2,   // pattern 20, 20, 20
    Light = 3,   // one pulse of 10 ms
    Medium = 4,  // one pulse of 15 ms
    Heavy = 5,   // one pulse of 20 ms
};

namespace A {

// One pulse of ms milliseconds, whatever the player's vibration setting.
void Vibrate(std::int64_t ms);
// The vibration of kind v, only while GameController::IsVibration is on; unknown kinds do nothing.
void Vibrate(Vib v);

} // namespace A
