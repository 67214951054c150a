/*
 * Runs the fixed-length game frames owed at a given time and turns drawing on for the last one
 * only.
 */
#include "engine/app/FrameRunner.h"

#include "engine/app/Engine.h"
#include "engine/render/Graphics.h"

namespace engine {

int FrameRunner::Pass(Engine& engine, double now, const std::function<bool()>& lastFrame) {
    const int owed = stepper_.Tick(now);
    const float step = static_cast<float>(stepper_.Step());
    int ran = 0;
    while (ran < owed && !ended_) {
        ended_ = lastFrame && lastFrame();
        Graphics::SetDrawing(ended_ || ran == owed - 1);
        engine.Frame(step);
        ++ran;
        // ended_ is never reset, so once a frame requests a quit, later passes run nothing.
        ended_ = ended_ || engine.IsQuitRequested();
    }
    Graphics::SetDrawing(true);
    return ran;
}

} // namespace engine
