#include "engine/platform/FrameStepper.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::FrameStepper;

namespace {

// Game frames run in `seconds` of callbacks at `hz`, each late or early by up to `jitter`.
int FramesOver(double hz, double seconds, double jitter = 0.0) {
    FrameStepper stepper(60.0);
    int frames = 0;
    int ticks = static_cast<int>(std::lround(hz * seconds));
    for (int i = 0; i <= ticks; ++i) {
        double wobble = jitter * ((i * 7919) % 13 - 6) / 6.0;
        frames += stepper.Tick(i / hz + (i ? wobble : 0.0));
    }
    return frames;
}

} // namespace

TEST(FrameStepperTest, GameRunsAtSixtyFramesPerSecondWhateverTheDisplayRate) {
    struct Case {
        double hz, jitter;
    };
    for (Case c : {Case{60, 0}, Case{60, 0.002}, Case{90, 0}, Case{120, 0}, Case{120, 0.001}, Case{144, 0},
                   Case{30, 0}, Case{59.94, 0.002}}) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz, jitter " << c.jitter);
        EXPECT_NEAR(FramesOver(c.hz, 10.0, c.jitter), 601, 3);
    }
}

TEST(FrameStepperTest, SteadySixtyHertzRunsExactlyOneFramePerCallback) {
    FrameStepper stepper(60.0);
    for (int i = 0; i < 600; ++i) {
        double wobble = 0.003 * ((i % 5) - 2) / 2.0; // callbacks up to 3 ms early or late
        ASSERT_EQ(stepper.Tick(i / 60.0 + (i ? wobble : 0.0)), 1) << "callback " << i;
    }
}

TEST(FrameStepperTest, SlowCallbacksAndPausesAreNotMadeUpInBursts) {
    FrameStepper stepper(60.0);
    stepper.Tick(0.0);
    // A 10 fps browser: at most two frames per callback, so the game slows rather than piling up.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(stepper.Tick(i * 0.1), FrameStepper::kMaxPerTick);
    // A tab hidden for a minute, a clock that steps back: one or two frames, then the steady pace.
    EXPECT_LE(stepper.Tick(61.0), FrameStepper::kMaxPerTick);
    EXPECT_LE(stepper.Tick(50.0), 1);
    int later = 0;
    for (int i = 1; i <= 60; ++i) later += stepper.Tick(50.0 + i / 60.0);
    EXPECT_NEAR(later, 60, 2);
}
