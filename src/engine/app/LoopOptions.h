#pragma once

#include "engine/platform/Window.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// How a loop drives the engine; the window loop and the headless one read the same options,
// each the fields that concern it.
struct LoopOptions {
    WindowSettings window;      // window loop: the window to open
    std::optional<long> frames; // stop after this many frames
    std::string screenshot;     // window loop: PNG of the last frame, written before it is presented
    // Headless loop: real time between frames, paced to 60 frames a second, or as fast as the
    // machine can. An open-ended run is paced so that it waits like the game would, without
    // burning a core. (The window loop paces itself unless it draws off screen.)
    bool paced = false;
    // When set (a replay), gives each frame's real delta instead of the measured one (headless:
    // instead of 1/60 s); false ends the run. The window loop waits that long between frames and
    // does not feed the window's own input.
    std::function<bool(float&)> deltas;
    // Window loop in the browser, where the page runs the frames: Run() never returns there, and
    // this gets what it would have returned once the loop ends.
    std::function<void(int)> onEnd;
};

} // namespace engine
