#pragma once

#include "engine/app/LoopOptions.h"

namespace engine {

class Engine;

// Runs the engine without a window: every frame gets exactly 1/60 s of game time. Stops after
// the frame count, when the engine asks to quit (the game or its pilot is done) or on a quit
// signal; without a frame count it runs until one of the others happens.
class HeadlessLoop {
public:
    // Returns the number of frames run.
    static long Run(Engine& engine, const LoopOptions& options);
};

} // namespace engine
