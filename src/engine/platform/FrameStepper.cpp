#include "engine/platform/FrameStepper.h"

#include <algorithm>

namespace engine {

int FrameStepper::Tick(double now) {
    // A hidden tab gets no callbacks for a while, and a clock may step back: neither is owed.
    due_ += last_ < 0 ? step_ : std::clamp(now - last_, 0.0, 0.25);
    last_ = now;
    int frames = 0;
    // Half a frame of slack, so callbacks that come a few milliseconds early or late neither
    // skip a frame nor run two; the time owed keeps the average exact.
    while (frames < maxPerTick_ && due_ >= step_ * 0.5) {
        due_ -= step_;
        ++frames;
    }
    due_ = std::clamp(due_, -step_, step_);
    return frames;
}

} // namespace engine
