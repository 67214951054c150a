#pragma once

#include <functional>
#include <optional>

namespace engine {

class Engine;

// Runs the engine without a window: every frame gets exactly 1/60 s of game time. Stops after
// the frame count, when the engine asks to quit (the game or its pilot is done) or on a quit
// signal; without a frame count it runs until one of the others happens.
class HeadlessLoop {
public:
    struct Options {
        std::optional<long> frames; // stop after this many frames
        // Real time between frames: paced to 60 frames a second, or as fast as the machine can.
        // An open-ended run is paced so that it waits like the game would, without burning a core.
        bool paced = false;
        // When set, gives each frame's real delta instead of 1/60 s (a replay); false ends the run.
        std::function<bool(float&)> deltas;
    };

    // Returns the number of frames run.
    static long Run(Engine& engine, const Options& options);
};

} // namespace engine
