#include "engine/app/FrameTimeSampler.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <chrono>
#endif

#include <algorithm>
#include <cmath>

namespace engine {

double FrameTimeSampler::NowMs() noexcept {
#ifdef __EMSCRIPTEN__
    return emscripten_get_now();
#else
    using Ms = std::chrono::duration<double, std::milli>;
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

void FrameTimeSampler::Add(double ms) noexcept {
    ring_[next_] = static_cast<float>(ms);
    next_ = next_ + 1 == kCapacity ? 0 : next_ + 1;
    if (count_ < kCapacity) ++count_;
    ++total_;
}

double FrameTimeSampler::Percentile(double q) const noexcept {
    if (count_ == 0) return 0;
    q = std::clamp(std::isnan(q) ? 0.0 : q, 0.0, 1.0);
    // The rank, 1-based; the slack keeps 0.99 * 1000 at 990 whatever the rounding of 0.99.
    auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(count_) - 1e-9));
    rank = std::clamp<std::size_t>(rank, 1, count_);
    // Until the ring is full the samples held are its first count_ slots.
    auto first = scratch_.begin(), nth = first + static_cast<std::ptrdiff_t>(rank - 1),
         last = first + static_cast<std::ptrdiff_t>(count_);
    std::copy(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(count_), first);
    std::nth_element(first, nth, last);
    return *nth;
}

} // namespace engine
