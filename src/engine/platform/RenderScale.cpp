#include "engine/platform/RenderScale.h"

#include <algorithm>

namespace engine {

namespace {
// A callback later than this after the one before is a stall (a hidden page, a debugger), not
// a measure of the game's speed.
constexpr double kGap = 0.5;
} // namespace

bool RenderScale::Observe(double now, int framesRun) {
    if (windowStart_ < 0 || now - last_ > kGap || now < last_) {
        // Seconds in a row end at a stall too.
        windowStart_ = last_ = now;
        windowFrames_ = 0;
        slow_ = good_ = 0;
        return false;
    }
    last_ = now;
    windowFrames_ += framesRun;
    const double span = now - windowStart_;
    if (span < 1.0) return false;
    const int before = steps_;
    lastFps_ = windowFrames_ / span;
    windowStart_ = now;
    windowFrames_ = 0;
    Judge(lastFps_);
    return steps_ != before;
}

void RenderScale::Judge(double fps) {
    if (sinceClimb_ >= 0 && ++sinceClimb_ > 2 * kSlowSeconds) {
        // The climb held: the next one may come as quickly as the first.
        sinceClimb_ = -1;
        recover_ = kRecoverSeconds;
    }
    slow_ = fps < kSlowFps ? slow_ + 1 : 0;
    good_ = fps >= kGoodFps ? good_ + 1 : 0;
    if (slow_ >= kSlowSeconds && steps_ < kMaxSteps) {
        if (sinceClimb_ >= 0) recover_ = std::min(2 * recover_, kMaxRecoverSeconds);
        ++steps_;
        slow_ = good_ = 0;
        sinceClimb_ = -1;
    } else if (good_ >= recover_ && steps_ > 0) {
        --steps_;
        slow_ = good_ = 0;
        sinceClimb_ = 0;
    }
}

double RenderScale::Scale() const {
    double s = 1.0;
    for (int i = 0; i < steps_; ++i) s *= kStep;
    return s;
}

double RenderScale::PixelRatio(double devicePixelRatio) const {
    const double base = std::clamp(devicePixelRatio > 0 ? devicePixelRatio : 1.0, 0.25, kMaxRatio);
    return base * Scale();
}

} // namespace engine
