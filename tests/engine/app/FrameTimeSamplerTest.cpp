#include "engine/app/FrameTimeSampler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::FrameTimeSampler;

TEST(FrameTimeSamplerTest, NearestRankPercentiles) {
    struct Case {
        const char* what;
        std::vector<double> samples;
        double q, expected;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i); // added in falling order
    const Case cases[] = {
        {"empty", {}, 0.5, 0.0},
        {"empty, top", {}, 0.99, 0.0},
        {"one sample, median", {2.5}, 0.5, 2.5},
        {"one sample, 99th", {2.5}, 0.99, 2.5},
        {"odd count, median", {5, 1, 4, 2, 3}, 0.5, 3},
        {"even count, median is the lower middle", {4, 1, 3, 2}, 0.5, 2},
        {"1..100, median", hundred, 0.5, 50},
        {"1..100, 99th", hundred, 0.99, 99},
        {"1..100, top", hundred, 1.0, 100},
        {"1..100, bottom", hundred, 0.0, 1},
        {"q above 1 is the top", hundred, 7.0, 100},
        {"q below 0 is the bottom", hundred, -1.0, 1},
        {"one spike in a hundred is not the 99th",
         [] {
             std::vector<double> v(99, 1.0);
             v.push_back(40.0);
             return v;
         }(),
         0.99, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto sampler = std::make_unique<FrameTimeSampler>();
        for (double s : c.samples) sampler->Add(s);
        EXPECT_EQ(sampler->Count(), c.samples.size());
        EXPECT_DOUBLE_EQ(sampler->Percentile(c.q), c.expected);
    }
}

// A full ring drops its oldest samples; reading a percentile leaves the ring's order alone, so
// the next samples still replace the oldest ones.
TEST(FrameTimeSamplerTest, RingKeepsTheLatestSamples) {
    constexpr std::size_t n = FrameTimeSampler::kCapacity;
    auto sampler = std::make_unique<FrameTimeSampler>();
    for (std::size_t i = n; i >= 1; --i) sampler->Add(static_cast<double>(i)); // n down to 1
    EXPECT_EQ(sampler->Count(), n);
    EXPECT_DOUBLE_EQ(sampler->Percentile(0.5), n / 2.0);
    EXPECT_DOUBLE_EQ(sampler->Percentile(1.0), static_cast<double>(n));
    // Wrap around by ten zeros: the oldest, n down to n - 9, go.
    for (int i = 0; i < 10; ++i) sampler->Add(0.0);
    EXPECT_EQ(sampler->Count(), n);
    EXPECT_EQ(sampler->Total(), static_cast<long long>(n + 10));
    EXPECT_DOUBLE_EQ(sampler->Percentile(1.0), n - 10.0);
    EXPECT_DOUBLE_EQ(sampler->Percentile(0.0), 0.0);
    EXPECT_DOUBLE_EQ(sampler->Percentile(0.5), n / 2.0 - 10.0);
    // A whole second lap: only its samples are left.
    for (std::size_t i = 0; i < n; ++i) sampler->Add(0.25);
    EXPECT_DOUBLE_EQ(sampler->Percentile(1.0), 0.25);
    EXPECT_EQ(sampler->Total(), static_cast<long long>(2 * n + 10));
}
