#include "engine/app/FrameRunner.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using engine::FrameRunner;

namespace {

// Notes every game frame: its real delta and whether it is drawn.
struct FrameLog : engine::EngineModule {
    int frames = 0, drawn = 0;
    float minDelta = 1, maxDelta = 0;
    void Render() override {
        ++frames;
        drawn += engine::Graphics::IsDrawing() ? 1 : 0;
        minDelta = std::min(minDelta, engine::Time::UnscaledDeltaTime());
        maxDelta = std::max(maxDelta, engine::Time::UnscaledDeltaTime());
    }
};

class FrameRunnerTest : public support::EngineFixture {
protected:
    FrameLog& frames = engine.AddModule(std::make_unique<FrameLog>());
    FrameRunner runner;
    int passes = 0, mostPerPass = 0;

    // `seconds` of passes at `hz` on a simulated clock, each late or early by up to `jitter`:
    // the first at `start`, the last at `start + seconds`.
    void RunAt(double hz, double seconds, double jitter = 0.0, double start = 0.0) {
        int count = static_cast<int>(std::lround(hz * seconds));
        for (int i = 0; i <= count; ++i) {
            double wobble = i ? jitter * ((i * 7919) % 13 - 6) / 6.0 : 0.0;
            int ran = runner.Pass(engine, start + i / hz + wobble);
            mostPerPass = std::max(mostPerPass, ran);
            ++passes;
        }
    }
};

struct Rate {
    double hz, jitter;
};

class FrameRunnerRateTest : public FrameRunnerTest, public testing::WithParamInterface<Rate> {};

TEST_P(FrameRunnerRateTest, SixtyFixedGameFramesPerRealSecondOnlyTheLastOfEachPassDrawn) {
    const Rate r = GetParam();
    RunAt(r.hz, 10.0, r.jitter);
    EXPECT_NEAR(frames.frames, 601, 2); // the first pass runs one

    EXPECT_FLOAT_EQ(frames.minDelta, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(frames.maxDelta, 1.0f / 60.0f);
    EXPECT_LE(mostPerPass, FrameRunner::kMaxPerPass);
    // One picture per pass that ran something: at 144 Hz some passes owe no frame.
    EXPECT_EQ(frames.drawn, std::min(passes, frames.frames));
    EXPECT_TRUE(engine::Graphics::IsDrawing());
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRunnerRateTest,
                         testing::Values(Rate{20, 0}, Rate{20, 0.004}, Rate{30, 0}, Rate{30, 0.003},
                                         Rate{60, 0}, Rate{60, 0.003}, Rate{144, 0}, Rate{144, 0.001},
                                         Rate{16, 0}),
                         [](const testing::TestParamInfo<Rate>& i) {
                             return std::to_string(static_cast<int>(i.param.hz)) + "Hz" +
                                    (i.param.jitter > 0 ? "Jittery" : "");
                         });

TEST_F(FrameRunnerTest, AStallIsNotMadeUpAndSlowerMachinesSlowDownWithoutPilingUp) {
    RunAt(60, 1.0);
    const int before = frames.frames;
    // Two seconds without a pass (a window dragged, a debugger): a few frames, then the pace.
    EXPECT_LE(runner.Pass(engine, 3.0), FrameRunner::kMaxPerPass);
    const int afterStall = frames.frames;
    EXPECT_LE(afterStall - before, FrameRunner::kMaxPerPass);
    RunAt(60, 1.0, 0.0, 3.0 + 1.0 / 60.0);
    EXPECT_NEAR(frames.frames - afterStall, 60, 2);
    // Eight pictures a second: four frames each, never more, so the game runs at half speed.
    const int slow = frames.frames;
    RunAt(8, 2.0, 0.0, 4.5);
    EXPECT_EQ(mostPerPass, FrameRunner::kMaxPerPass);
    EXPECT_NEAR(frames.frames - slow, 17 * FrameRunner::kMaxPerPass, 2);
}

TEST_F(FrameRunnerTest, TheFrameThatEndsTheRunIsDrawnAndEndsThePass) {
    int left = 2;
    // Twenty passes a second owe three frames each; the run ends after its second.
    runner.Pass(engine, 0.0);
    EXPECT_EQ(runner.Pass(engine, 0.05, [&] { return --left == 0; }), 2);
    EXPECT_TRUE(runner.Ended());
    EXPECT_EQ(frames.frames, 3);
    EXPECT_EQ(frames.drawn, 2); // the first pass's frame and the last one
    EXPECT_EQ(runner.Pass(engine, 0.1), 0);
}

} // namespace
