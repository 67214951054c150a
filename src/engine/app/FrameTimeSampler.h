#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The CPU time of the game's own work in each of its latest frames (the frame without its
// drawing), kept in a fixed ring so that a sample costs no allocation; the oldest sample goes
// when the ring is full. The median and the 99th percentile are worked out only when asked for.
class FrameTimeSampler {
public:
    static constexpr std::size_t kCapacity = 8192; // over two minutes of frames at 60 a second

    // Milliseconds on a steady clock: the page's own clock in the browser.
    static double NowMs() noexcept;

    void Add(double ms) noexcept;

    // The samples held (the latest kCapacity at most), and all that were ever added.
    std::size_t Count() const noexcept { return count_; }
    long long Total() const noexcept { return total_; }

    // The nearest-rank `q`-quantile (q from 0 to 1, clamped) of the samples held: the smallest
    // sample with at least a share q of them at or below it. 0 when there are none.
    double Percentile(double q) const noexcept;

private:
    std::array<float, kCapacity> ring_{};
    mutable std::array<float, kCapacity> scratch_{}; // the held samples, reordered by Percentile
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    long long total_ = 0;
};

} // namespace engine
