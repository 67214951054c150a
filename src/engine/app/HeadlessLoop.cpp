#include "engine/app/HeadlessLoop.h"

#include "engine/app/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/QuitSignals.h"

namespace engine {

long HeadlessLoop::Run(Engine& engine, const Options& options) {
    FramePacer pacer(60.0);
    long frame = 0;
    while (!options.frames || frame < *options.frames) {
        if (engine.IsQuitRequested() || QuitSignals::Pending()) break;
        engine.Frame(1.0f / 60.0f);
        ++frame;
        if (options.paced) pacer.Wait();
    }
    return frame;
}

} // namespace engine
