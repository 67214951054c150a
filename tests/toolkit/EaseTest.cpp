#include "toolkit/Ease.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(EaseTest, InSineRunsFromZeroToOneAndIsNotClamped) {
    const struct { float x, y; } cases[] = {{0, 0}, {1, 1}, {0.5f, 1 - std::sqrt(0.5f)}, {2, 2}, {-1, 1}};
    for (const auto& c : cases) EXPECT_NEAR(Ease::InSine(c.x), c.y, 1e-6f) << "x = " << c.x;
    EXPECT_EQ(Ease::InSine(1), 1.0f);      // exact at the end: a throw lands on its target
    EXPECT_LT(Ease::InSine(0.25f), 0.25f); // slow start
}
