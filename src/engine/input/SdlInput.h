#pragma once

#include "engine/input/KeyCode.h"

#include <SDL2/SDL_events.h>

namespace engine {

// Turns SDL events into Input's feed calls. Needs the window size in the units SDL reports
// positions in: the height flips y to bottom-up, and touch positions (0..1) are scaled by both.
// Touch: the first finger down while none is tracked is the pointer until it lifts; other
// fingers are ignored. Mouse events SDL synthesises from touches are dropped, so a touch is
// never seen twice.
class SdlInput {
public:
    // Returns true when the event was input (consumed), false for anything else.
    static bool Translate(const SDL_Event& event, int windowWidth, int windowHeight);

    static KeyCode MapKey(SDL_Keycode key);

    // Forgets the tracked finger (with Input::Reset, between tests).
    static void Reset();
};

} // namespace engine
