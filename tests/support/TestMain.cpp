#include "support/TestEnvironment.h"

#include "support/Recorder.h"

#include "engine/app/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace support {

namespace {

std::vector<void (*)()>& Steps() {
    static std::vector<void (*)()> steps;
    return steps;
}

class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::EngineState::ClearLoose();
        Recorder::Journal().clear();
        engine::Log::SetEchoLevel(engine::LogLevel::Warning); // as a fresh process has it
        for (auto step : Steps()) step();
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        if (engine::Engine::Current())
            ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left an engine alive";
        engine::EngineState::ClearLoose();
    }
};

} // namespace

bool BeforeEachTest(void (*step)()) {
    Steps().push_back(step);
    return true;
}

} // namespace support

// Every test program runs without a display or sound card and keeps the files it writes in the
// build tree, however it is started (ctest, by hand, under a debugger).
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("FORGE_RUNNER_DATA_DIR", FR_BINARY_DIR "/test-data", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new support::FreshState());
    return RUN_ALL_TESTS();
}
