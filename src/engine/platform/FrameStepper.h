#pragma once

namespace engine {

// Turns callbacks at the display's rate (60, 90, 120 Hz, or a slow browser's) into game frames
// at a fixed rate: movement and spins run once per game frame, so a 120 Hz screen must not play
// twice as fast. Tick() takes the callback's time and says how many game frames to run now.
class FrameStepper {
public:
    // The browser's limit of frames in one callback: each one draws there, so more would only
    // put a slow device further behind.
    static constexpr int kMaxPerTick = 2;

    explicit FrameStepper(double fps = 60.0, int maxPerTick = kMaxPerTick)
        : maxPerTick_(maxPerTick > 0 ? maxPerTick : 1) {
        SetRate(fps);
    }
    void SetRate(double fps) { step_ = 1.0 / (fps > 0 ? fps : 60.0); }
    double Step() const { return step_; }
    int MaxPerTick() const { return maxPerTick_; }

    // `now` in seconds, from any steady clock. The first call runs one frame.
    int Tick(double now);

private:
    int maxPerTick_;
    double step_ = 1.0 / 60.0;
    double last_ = -1.0;
    double due_ = 0.0;
};

} // namespace engine
