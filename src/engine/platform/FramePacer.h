#pragma once

#include <cstdint>

namespace engine {

// Keeps a windowed loop at a target frame rate with vsync off: Wait() sleeps until the next
// frame is due and returns the real time that passed since the previous frame, in seconds.
// A frame that runs late does not make later frames short (no catch-up bursts).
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
    std::uint64_t next_ = 0;
};

} // namespace engine
