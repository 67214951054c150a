#include "engine/platform/FramePacer.h"

#include <SDL2/SDL_timer.h>

namespace engine {

FramePacer::FramePacer(double targetFps) : target_(targetFps) {
    last_ = SDL_GetPerformanceCounter();
}

double FramePacer::Wait() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (target_ > 0) {
        // Each frame is due one period after the previous one ended, so a late frame is never
        // followed by short ones.
        const std::uint64_t due = last_ + static_cast<std::uint64_t>(freq / target_);
        while (now < due) {
            double left = static_cast<double>(due - now) / freq;
            if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
            now = SDL_GetPerformanceCounter();
        }
    }
    double dt = static_cast<double>(now - last_) / freq;
    last_ = now;
    return dt;
}

} // namespace engine
