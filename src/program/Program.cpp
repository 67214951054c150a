#include "program/Program.h"

#include "content/demo/DemoScene.h"
#include "content/feel/DevMode.h"
#include "content/level/Scenes.h"
#include "content/levels/LevelReport.h"
#include "content/pilot/Pilot.h"
#include "content/run/ReplayHashes.h"
#include "content/run/RunReport.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/app/Recorder.h"
#include "engine/app/Replay.h"
#include "engine/app/ScriptedTaps.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Screen.h"

#include <cstdio>
#include <random>

namespace program {

namespace {

using engine::CommandLine;

void PrintNoDisplay(const std::string& why, const CommandLine& options) {
    std::string run = options.frames ? "running " + std::to_string(*options.frames) + " frame(s) headless"
                                     : std::string("running headless until stopped (Ctrl+C)");
    std::fprintf(stderr, "forge-runner: %s, so no window: %s\n", why.c_str(), run.c_str());
    std::fprintf(stderr, "forge-runner: for a window, start it on a desktop or under a virtual display "
                         "(xvfb-run -a ./scripts/play.sh); SDL_VIDEODRIVER=offscreen with --screenshot FILE "
                         "draws frames without one\n");
}

} // namespace

int Program::Run(Options& options) {
    if (options.reportFrom > 0)
        return content::LevelReport::Print(options.reportFrom, options.reportTo, stdout);
    CommandLine& run = options.engine;
    if (!run.dataDir.empty()) engine::DataPaths::SetDataDir(run.dataDir);
    // A recording needs the seed, so a run without one gets one of its own.
    if (!run.record.empty() && !run.seed) run.seed = std::random_device{}();
    if (run.seed) engine::Random::Seed(*run.seed);
    // Installed before SDL starts, which then leaves them alone.
    engine::QuitSignals::Install();
#ifdef __EMSCRIPTEN__
    // The page runs the frames after main has given up its stack: emscripten restores the stack
    // pointer to main's frame on the way out, so anything on this function's stack (the engine
    // above all) would be overwritten by the first frame. The program lives on the heap for good.
    Program& program = *new Program(options);
#else
    Program program(options);
#endif
    if (std::string why = program.SetUp(); !why.empty()) {
        std::fprintf(stderr, "forge-runner: cannot replay %s: %s\n", CommandLine::Quote(run.replay).c_str(),
                     why.c_str());
        return 2;
    }
    if (!run.headless)
        if (std::optional<int> code = program.RunInWindow()) return *code;
    return program.RunHeadless();
}

Program::Program(Options& options) : options_(options), run_(options.engine) {}

std::string Program::SetUp() {
    engine::Screen::SetSize(run_.width, run_.height);
    // The game starts in its start-up scene, which loads "Main" once the kits are ready.
    engine::RemoteConfig::SetSource(run_.remoteConfig);
    content::RegisterScenes();
    content::DevMode::on = options_.dev;
    engine::Audio::SetMuted(run_.mute);
    engine_.AddModule(std::make_unique<content::RunReport>());
    if (options_.autoplay)
        pilot_ = &engine_.AddModule(std::make_unique<content::Pilot>(
                                        options_.levels, true, content::Pilot::Style::Careful, !run_.frames),
                                    content::Pilot::kOrder);
    if (!run_.taps.empty())
        engine_.AddModule(std::make_unique<engine::ScriptedTaps>(run_.taps), engine::ScriptedTaps::kOrder);
    std::string startScene = options_.demo ? content::demo::DemoScene : content::StartScene;
    if (!run_.record.empty())
        recorder_ = &engine_.AddModule(
            std::make_unique<engine::Recorder>(
                engine::Recorder::Start{*run_.seed, run_.width, run_.height, startScene, run_.remoteConfig},
                content::ReplayHashes::Hashes()),
            engine::Recorder::kOrder);
    if (options_.recording)
        if (std::string why = PrepareReplay(startScene); !why.empty()) return why;
    engine::SceneManager::LoadSceneNow(startScene);
    return {};
}

std::string Program::PrepareReplay(std::string& startScene) {
    replay_ = &engine_.AddModule(
        std::make_unique<engine::Replay>(std::move(*options_.recording), content::ReplayHashes::Hashes()),
        engine::Replay::kOrder);
    if (run_.dataDir.empty()) scratch_ = std::make_unique<ScratchDir>();
    std::string dir = scratch_ ? scratch_->path : run_.dataDir;
    std::string why = dir.empty() ? "no temporary directory" : replay_->Prepare(dir);
    startScene = replay_->Data().startScene;
    if (why.empty() && !engine::SceneManager::IsRegistered(startScene))
        why = "it starts in scene " + CommandLine::Quote(startScene) + ", which this program does not have";
    run_.width = replay_->Data().width;
    run_.height = replay_->Data().height;
    return why;
}

std::optional<int> Program::RunInWindow() {
    engine::LoopOptions wo;
    wo.window.width = run_.width;
    wo.window.height = run_.height;
    wo.frames = run_.frames;
    wo.screenshot = run_.screenshot;
    if (replay_) wo.deltas = [this](float& dt) { return replay_->NextDelta(dt); };
    // In the browser Run() never returns (main's frame stays alive); the end comes here.
    wo.onEnd = [this](int code) { LoopEnded(code); };
    std::string why;
    if (auto loop = engine::WindowLoop::Open(wo, &why)) {
        // Sound only with a window: headless runs mix silently through the null device.
        if (!run_.mute) engine::Audio::OpenDevice();
        return LoopEnded(loop->Run(engine_));
    }
    if (!run_.screenshot.empty()) {
        std::fprintf(stderr, "forge-runner: %s; no screenshot written\n", why.c_str());
        return 1;
    }
    PrintNoDisplay(why, run_);
    return std::nullopt;
}

int Program::RunHeadless() {
    engine::LoopOptions ho;
    ho.frames = run_.frames;
    ho.paced = !run_.frames && !pilot_ && !replay_;
    if (replay_) ho.deltas = [this](float& dt) { return replay_->NextDelta(dt); };
    long frames = engine::HeadlessLoop::Run(engine_, ho);
    int code = Quit(FinishRun(pilot_ ? pilot_->ExitCode() : 0));
    std::printf("forge-runner: ran %ld frame(s) headless\n", frames);
    return code;
}

int Program::LoopEnded(int code) {
    return Quit(FinishRun(pilot_ && code == 0 ? pilot_->ExitCode() : code));
}

int Program::FinishRun(int code) {
    if (recorder_) {
        std::string why;
        if (recorder_->Finish().Save(run_.record, &why)) {
            std::printf("forge-runner: recorded %zu frame(s) to %s\n", recorder_->Data().frames.size(),
                        run_.record.c_str());
        } else {
            std::fprintf(stderr, "forge-runner: recording not written: %s\n", why.c_str());
            if (code == 0) code = 1;
        }
    }
    if (replay_ && replay_->Refused()) {
        std::fprintf(stderr, "forge-runner: cannot replay %s: %s\n", CommandLine::Quote(run_.replay).c_str(),
                     replay_->Refusal().c_str());
        return 2;
    }
    if (replay_) {
        engine::Replay::Verdict v = replay_->Finish();
        std::printf("forge-runner: %s\n", v.line.c_str());
        if (!v.inStep && code == 0) code = 1;
    }
    return code;
}

int Program::Quit(int code) {
    if (int s = engine::QuitSignals::Pending())
        std::printf("forge-runner: %s received: quitting\n", engine::QuitSignals::Name(s));
    engine_.Quit();
    engine::Audio::CloseDevice();
    // The run went on with its progress in memory only: say so once, and fail the exit like an
    // unwritten recording, so that scripts see it.
    if (engine::Prefs::IsDirty() && !engine::Prefs::WriteError().empty()) {
        std::fprintf(stderr, "forge-runner: progress could not be saved: %s\n",
                     engine::Prefs::WriteError().c_str());
        if (code == 0) code = 1;
    }
    return code;
}

} // namespace program
