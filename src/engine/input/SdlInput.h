#pragma once

#include "engine/input/KeyCode.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

namespace engine {

// Turns SDL events into Input's feed calls. SDL reports mouse positions in window units, which
// differ from pixels on a high-DPI display, and touch positions as 0..1 of the window; both
// become pixels with y flipped to bottom-up.
// Touch: the first finger down while none is tracked is the pointer until it lifts; other
// fingers are ignored. Mouse events SDL synthesises from touches are dropped, so a touch is
// never seen twice.
class SdlInput {
public:
    // Returns true when the event was input (consumed), false for anything else.
    // Window units are pixels here.
    static bool Translate(const SDL_Event& event, int windowWidth, int windowHeight);
    // The window is `windowWidth` x `windowHeight` units and `pixelWidth` x `pixelHeight` pixels.
    static bool Translate(const SDL_Event& event, int windowWidth, int windowHeight, int pixelWidth,
                          int pixelHeight);
    // Sizes taken from the window (its drawable size for the pixels).
    static bool Translate(const SDL_Event& event, SDL_Window* window);

    static KeyCode MapKey(SDL_Keycode key);
};

} // namespace engine
