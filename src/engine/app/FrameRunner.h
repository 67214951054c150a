#pragma once

#include "engine/platform/FrameStepper.h"

#include <functional>

namespace engine {

class Engine;

// The desktop window's game clock: each pass of the loop runs the game frames owed to the real
// time that passed (FrameStepper), every one of them one fixed step long, so movement that
// advances once per frame covers the same ground per second at any render rate. Only the last
// frame of a pass is drawn, since only it is shown: a slow machine does not pay for pictures
// nobody sees, which would put it further behind.
class FrameRunner {
public:
    // Up to four game frames per picture: a machine that draws 15 frames a second still plays
    // at full speed; below that the game slows down rather than piling up.
    static constexpr int kMaxPerPass = 4;

    explicit FrameRunner(double fps = 60.0) : stepper_(fps, kMaxPerPass) {}
    void SetRate(double fps) { stepper_.SetRate(fps); }
    double Step() const { return stepper_.Step(); }

    // Runs the frames owed at `now` (seconds, any steady clock; the first pass runs one).
    // `lastFrame` is asked before each frame whether it ends the run: that frame is drawn and
    // the pass stops after it. Returns the frames run.
    int Pass(Engine& engine, double now, const std::function<bool()>& lastFrame = {});
    // True when the last pass ended the run.
    bool Ended() const { return ended_; }

private:
    FrameStepper stepper_;
    bool ended_ = false;
};

} // namespace engine
