#pragma once

#include "engine/platform/RenderScale.h"

#include <string>

namespace engine {

// The page's side of the window in the browser. The canvas draws at the device pixel ratio up to
// two, lowered step by step while the game runs slowly (RenderScale); the safe-area insets the
// page measures (Module.safeAreaInsets(), CSS pixels) reach Screen::Insets in drawing pixels.
// Both are measured again whenever the page's layout changes (Module.layoutVersion) or the scale
// moves. Elsewhere Tick() only keeps the frame rate's measure.
class BrowserCanvas {
public:
    // Once per display callback, after its frames, with the number of frames it ran.
    static void Tick(double now, int framesRun);
    // Forget the frame rate measured so far (after the page was hidden).
    static void Restart();
    static const RenderScale& Scale();
    // Every control a finger can press now, as a JSON list of [name, left, top, width, height]
    // from the screen's top-left, in CSS pixels in the browser and drawing pixels elsewhere:
    // for the page's test.
    static std::string TouchTargetsJson();
};

} // namespace engine
