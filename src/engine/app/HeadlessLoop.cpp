/*
 * Steps the engine at a fixed or supplied delta until a limit, a quit or the end of the deltas.
 */
#include "engine/app/HeadlessLoop.h"

#include "engine/app/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/QuitSignals.h"

namespace engine {

long HeadlessLoop::Run(Engine& engine, const LoopOptions& options) {
    FramePacer pacer(60.0);
    long frame = 0;
    while (!options.frames || frame < *options.frames) {
        if (engine.IsQuitRequested() || QuitSignals::Pending()) break;
        float dt = 1.0f / 60.0f;
        // Asked after the stop checks, so no delta is consumed for a frame that will not run.
        if (options.deltas && !options.deltas(dt)) break;
        engine.Frame(dt);
        ++frame;
        if (options.paced) pacer.Wait();
    }
    return frame;
}

} // namespace engine
