#include "engine/platform/RenderScale.h"

#include <gtest/gtest.h>

using engine::RenderScale;

namespace {

// Callbacks at `fps` for `seconds` from `start`, one game frame each. Returns the end time.
double Feed(RenderScale& rs, double start, double seconds, double fps) {
    const int ticks = static_cast<int>(seconds * fps);
    for (int i = 1; i <= ticks; ++i) rs.Observe(start + i / fps, 1);
    return start + ticks / fps;
}

} // namespace

TEST(RenderScaleTest, PixelRatioFollowsTheDeviceUpToTwo) {
    RenderScale rs;
    struct Case {
        double dpr, ratio;
    };
    for (Case c :
         {Case{1, 1}, Case{1.5, 1.5}, Case{2, 2}, Case{3, 2}, Case{4.5, 2}, Case{0, 1}, Case{-1, 1}}) {
        EXPECT_DOUBLE_EQ(rs.PixelRatio(c.dpr), c.ratio) << "device ratio " << c.dpr;
    }
}

TEST(RenderScaleTest, DropsAfterSlowSecondsAndNeverBelowItsLastStep) {
    RenderScale rs;
    double t = Feed(rs, 0, 2.5, 40); // slow, but not yet for long enough
    EXPECT_EQ(rs.Steps(), 0);
    EXPECT_NEAR(rs.LastFps(), 40, 1);
    t = Feed(rs, t, 1.5, 40);
    EXPECT_EQ(rs.Steps(), 1);
    EXPECT_DOUBLE_EQ(rs.PixelRatio(2), 1.5);
    t = Feed(rs, t, 60, 20); // a device that stays slow goes down step by step, then holds
    EXPECT_EQ(rs.Steps(), RenderScale::kMaxSteps);
    EXPECT_NEAR(rs.Scale(), 0.421875, 1e-9);
}

TEST(RenderScaleTest, ASteadyFrameRateOrABriefDipKeepsTheFullRatio) {
    RenderScale rs;
    double t = Feed(rs, 0, 10, 60);
    t = Feed(rs, t, 1.5, 30); // one bad second and a half
    t = Feed(rs, t, 10, 60);
    t = Feed(rs, t, 20, 52); // below sixty but above the mark
    EXPECT_EQ(rs.Steps(), 0);
}

TEST(RenderScaleTest, ClimbsBackWhenTheFrameRateRecovers) {
    RenderScale rs;
    double t = Feed(rs, 0, 4, 40);
    ASSERT_EQ(rs.Steps(), 1);
    t = Feed(rs, t, 4, 60); // not yet long enough
    EXPECT_EQ(rs.Steps(), 1);
    Feed(rs, t, 2, 60);
    EXPECT_EQ(rs.Steps(), 0);
}

TEST(RenderScaleTest, AClimbThatFailsAgainWaitsTwiceAsLongNextTime) {
    RenderScale rs;
    double t = Feed(rs, 0, 4, 40); // down
    t = Feed(rs, t, 6, 60);        // up after 5 good seconds
    ASSERT_EQ(rs.Steps(), 0);
    t = Feed(rs, t, 4, 40); // down again at once: the full ratio is too much
    ASSERT_EQ(rs.Steps(), 1);
    t = Feed(rs, t, 6, 60);
    EXPECT_EQ(rs.Steps(), 1) << "the second climb needs 10 good seconds";
    Feed(rs, t, 5, 60);
    EXPECT_EQ(rs.Steps(), 0);
}

TEST(RenderScaleTest, AStallOrAHiddenPageIsNotSlowness) {
    RenderScale rs;
    double t = 0;
    // A callback every 2 s (a hidden page's timer) for a minute.
    for (int i = 0; i < 30; ++i) rs.Observe(t += 2.0, 1);
    EXPECT_EQ(rs.Steps(), 0);
    // Slow for two seconds, then a gap: the count starts again after it.
    t = Feed(rs, t, 2.2, 40);
    t += 5;
    rs.Restart();
    t = Feed(rs, t, 2.2, 40);
    EXPECT_EQ(rs.Steps(), 0);
    Feed(rs, t, 1.2, 40);
    EXPECT_EQ(rs.Steps(), 1);
}
