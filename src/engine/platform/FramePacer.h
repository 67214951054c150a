#pragma once

#include <cstdint>

namespace engine {

// Keeps a windowed loop at a target frame rate with vsync off: Wait() sleeps until one period
// has passed since the previous Wait() returned and gives the real time in between, in seconds,
// never less than a period. A frame that runs late does not make later frames short (no
// catch-up bursts).
class FramePacer {
public:
    explicit FramePacer(double targetFps = 60.0);

    // A target of 0 or less means "as fast as possible".
    void SetTarget(double fps) { target_ = fps; }
    double Target() const { return target_; }

    double Wait();

private:
    double target_;
    std::uint64_t last_ = 0;
};

} // namespace engine
