#pragma once

#include "engine/app/Engine.h"
#include "program/Options.h"
#include "program/ScratchDir.h"

#include <memory>
#include <optional>
#include <string>

namespace content {
class Pilot;
}
namespace engine {
class Recorder;
class Replay;
} // namespace engine

namespace program {

// One run of the game as the options ask for it: the engine with the game's scenes and the
// modules the options call for (the run report, the pilot, scripted taps, the recorder or the
// replay), played in a window or headless, then the recording written, the replay judged and
// the quit step run.
class Program {
public:
    // Runs the program with options that Options::Read accepted; returns the exit code.
    static int Run(Options& options);

private:
    explicit Program(Options& options);
    // Adds the modules and loads the first scene; the reason a replay cannot start, or "".
    std::string SetUp();
    std::string PrepareReplay(std::string& startScene);
    // The window loop's exit code, or nothing when no window could be had (then headless runs).
    std::optional<int> RunInWindow();
    int RunHeadless();
    // After the last frame, before the quit: the recording is written, the replay judged.
    int FinishRun(int code);
    int Quit(int code);
    int LoopEnded(int code);

    Options& options_;
    engine::CommandLine& run_;
    engine::Engine engine_;
    content::Pilot* pilot_ = nullptr;
    engine::Recorder* recorder_ = nullptr;
    engine::Replay* replay_ = nullptr;
    std::unique_ptr<ScratchDir> scratch_;
};

} // namespace program
