#pragma once

namespace engine {

// Chooses how many drawing pixels the browser canvas gets per CSS pixel: the device pixel
// ratio up to kMaxRatio, times a scale that drops one step when the game's frame rate stays
// below kSlowFps for kSlowSeconds and climbs back one step when it stays at kGoodFps or more
// for the recovery time. A climb that is dropped again soon after doubles the next recovery
// time, so a device at the edge settles instead of flickering between two sizes.
// Feed it once per display callback with the time and the game frames run in it.
class RenderScale {
public:
    static constexpr double kMaxRatio = 2.0;
    static constexpr double kSlowFps = 50.0;
    static constexpr double kGoodFps = 57.0;
    static constexpr int kSlowSeconds = 3;
    static constexpr int kRecoverSeconds = 5;
    static constexpr int kMaxRecoverSeconds = 80;
    static constexpr double kStep = 0.75; // each step down keeps this much of the width
    static constexpr int kMaxSteps = 3;   // at most 0.42 of the width

    // `now` in seconds, from any steady clock. True when the scale changed.
    bool Observe(double now, int framesRun);
    // Forget the frame rate measured so far (the page was hidden: its silence is no slowness).
    void Restart() { windowStart_ = -1; }

    double Scale() const;
    int Steps() const { return steps_; }
    // Pixels per CSS pixel for a display of `devicePixelRatio`.
    double PixelRatio(double devicePixelRatio) const;
    // Game frames per second over the last whole second measured (0 before the first).
    double LastFps() const { return lastFps_; }

private:
    void Judge(double fps);

    int steps_ = 0; // steps down from the full ratio
    double windowStart_ = -1, last_ = -1;
    int windowFrames_ = 0;
    double lastFps_ = 0;
    int slow_ = 0, good_ = 0;       // whole seconds in a row below / at the marks
    int recover_ = kRecoverSeconds; // good seconds a climb needs now
    int sinceClimb_ = -1;           // seconds since the last climb, -1 when none counts
};

} // namespace engine
