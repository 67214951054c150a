#include "content/Pilot.h"
#include "content/ReplayHashes.h"
#include "content/RunReport.h"
#include "content/Scenes.h"
#include "content/demo/DemoScene.h"
#include "content/levels/LevelReport.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/app/Recorder.h"
#include "engine/app/Recording.h"
#include "engine/app/Replay.h"
#include "engine/app/ScriptedTaps.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowLoop.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

// The GL driver keeps allocations past exit and is unloaded before the leak check runs, so its
// frames cannot be suppressed by name; a sanitizer build of the program therefore runs without
// the leak check (the tests keep it where no driver is loaded). Unused in other builds.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

// Why `dir` cannot be the data directory, or an empty string. A directory that does not exist
// yet is fine (it is created on the first write) as long as what exists of its path is folders.
std::string DataDirProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::path p = fs::absolute(dir, ec); !ec && !p.empty(); p = p.parent_path()) {
        auto st = fs::status(p, ec);
        if (ec && st.type() != fs::file_type::not_found) return ec.message();
        ec.clear();
        if (st.type() == fs::file_type::not_found) {
            if (p == p.parent_path()) break;
            continue;
        }
        if (st.type() == fs::file_type::directory) return {};
        return engine::CommandLine::Quote(p.string()) + " is not a directory";
    }
    return {};
}

void PrintNoDisplay(const std::string& why, const engine::CommandLine& options) {
    std::string run = options.frames ? "running " + std::to_string(*options.frames) + " frame(s) headless"
                                     : std::string("running headless until stopped (Ctrl+C)");
    std::fprintf(stderr, "forge-runner: %s, so no window: %s\n", why.c_str(), run.c_str());
    std::fprintf(stderr, "forge-runner: for a window, start it on a desktop or under a virtual display "
                         "(xvfb-run -a ./scripts/play.sh); SDL_VIDEODRIVER=offscreen with --screenshot FILE "
                         "draws frames without one\n");
}

// What --replay cannot be combined with: the recording says how the run starts.
std::string ReplayConflict(const engine::CommandLine& o) {
    if (!o.record.empty()) return "--replay plays a recording: leave out --record";
    if (o.autoplay) return "--replay feeds the recorded input: leave out --autoplay";
    if (o.demo) return "--replay starts where the recording did: leave out --demo";
    if (o.seed) return "--replay uses the recorded seed: leave out --seed";
    if (!o.remoteConfig.empty())
        return "--replay uses the recorded remote configuration: leave out --remote-config";
    return {};
}

// A data directory of its own for a replay, so the user's is never touched; removed at exit.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        std::string base = (std::filesystem::temp_directory_path() / "forge-runner-replay-XXXXXX").string();
        if (char* made = ::mkdtemp(base.data())) path = made;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

} // namespace

int main(int argc, char** argv) {
    // Log lines reach a pipe (`| tee log`) as they happen, not at exit.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::CommandLine options;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::string err = engine::CommandLine::Parse(args, options); !err.empty()) {
        std::fprintf(stderr, "forge-runner: %s (see --help)\n", err.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("forge-runner %s\n", FR_VERSION);
        return 0;
    }
    std::optional<engine::Recording> recorded;
    if (!options.replay.empty()) {
        if (std::string why = ReplayConflict(options); !why.empty()) {
            std::fprintf(stderr, "forge-runner: %s\n", why.c_str());
            return 2;
        }
        std::string why;
        recorded = engine::Recording::Load(options.replay, &why);
        if (recorded && !(why = recorded->Mismatch()).empty()) recorded.reset();
        if (!recorded) {
            std::fprintf(stderr, "forge-runner: cannot replay %s: %s\n",
                         engine::CommandLine::Quote(options.replay).c_str(), why.c_str());
            return 2;
        }
    }
    if (!options.dataDir.empty()) {
        if (std::string why = DataDirProblem(options.dataDir); !why.empty()) {
            std::fprintf(stderr, "forge-runner: invalid value for --data-dir: %s (see --help)\n",
                         why.c_str());
            return 2;
        }
        engine::DataPaths::SetDataDir(options.dataDir);
    }
    if (!options.record.empty()) {
        if (std::string why = engine::Recording::CheckWritable(options.record); !why.empty()) {
            std::fprintf(stderr, "forge-runner: invalid value for --record: %s (see --help)\n", why.c_str());
            return 2;
        }
    }
    // A recording needs the seed, so a run without one gets one of its own.
    if (!options.record.empty() && !options.seed) options.seed = std::random_device{}();
    if (options.seed) engine::Random::Seed(*options.seed);
    if (options.reportFrom > 0)
        return content::LevelReport::Print(options.reportFrom, options.reportTo, stdout);
    if (options.levelsGiven && !options.autoplay) {
        std::fprintf(stderr, "forge-runner: --levels is the pilot's: add --autoplay\n");
        return 2;
    }
    if (options.demo && options.autoplay) {
        std::fprintf(stderr, "forge-runner: --demo has no pilot: leave out --autoplay\n");
        return 2;
    }
    if (options.headless && !options.screenshot.empty()) {
        std::fprintf(stderr, "forge-runner: --screenshot needs rendering: leave out --headless\n");
        return 2;
    }
    // Installed before SDL starts, which then leaves them alone.
    engine::QuitSignals::Install();
    engine::Engine engine;
    engine::Screen::SetSize(options.width, options.height);
    // The game starts in its start-up scene, which loads "Main" once the kits are ready.
    engine::RemoteConfig::SetSource(options.remoteConfig);
    content::RegisterScenes();
    engine::Audio::SetMuted(options.mute);
    engine.AddModule(std::make_unique<content::RunReport>());
    content::Pilot* pilot = nullptr;
    if (options.autoplay)
        pilot = &engine.AddModule(std::make_unique<content::Pilot>(
                                      options.levels, true, content::Pilot::Style::Careful, !options.frames),
                                  content::Pilot::kOrder);
    if (!options.taps.empty())
        engine.AddModule(std::make_unique<engine::ScriptedTaps>(options.taps), engine::ScriptedTaps::kOrder);
    std::string startScene = options.demo ? content::demo::DemoScene : content::StartScene;
    engine::Recorder* recorder = nullptr;
    if (!options.record.empty())
        recorder = &engine.AddModule(std::make_unique<engine::Recorder>(
                                         engine::Recorder::Start{*options.seed, options.width, options.height,
                                                                 startScene, options.remoteConfig},
                                         content::ReplayHashes::Hashes()),
                                     engine::Recorder::kOrder);
    engine::Replay* replay = nullptr;
    std::unique_ptr<ScratchDir> scratch;
    if (recorded) {
        replay = &engine.AddModule(
            std::make_unique<engine::Replay>(std::move(*recorded), content::ReplayHashes::Hashes()),
            engine::Replay::kOrder);
        if (options.dataDir.empty()) scratch = std::make_unique<ScratchDir>();
        std::string dir = scratch ? scratch->path : options.dataDir;
        std::string why = dir.empty() ? "no temporary directory" : replay->Prepare(dir);
        startScene = replay->Data().startScene;
        if (why.empty() && !engine::SceneManager::IsRegistered(startScene))
            why = "it starts in scene " + engine::CommandLine::Quote(startScene) +
                  ", which this program does not have";
        if (!why.empty()) {
            std::fprintf(stderr, "forge-runner: cannot replay %s: %s\n",
                         engine::CommandLine::Quote(options.replay).c_str(), why.c_str());
            return 2;
        }
        options.width = replay->Data().width;
        options.height = replay->Data().height;
    }
    engine::SceneManager::LoadSceneNow(startScene);
    // After the last frame, before the quit: the recording is written, the replay judged.
    auto finishRun = [&](int code) {
        if (recorder) {
            std::string why;
            if (recorder->Finish().Save(options.record, &why)) {
                std::printf("forge-runner: recorded %zu frame(s) to %s\n", recorder->Data().frames.size(),
                            options.record.c_str());
            } else {
                std::fprintf(stderr, "forge-runner: recording not written: %s\n", why.c_str());
                if (code == 0) code = 1;
            }
        }
        if (replay && replay->Refused()) {
            std::fprintf(stderr, "forge-runner: cannot replay %s: %s\n",
                         engine::CommandLine::Quote(options.replay).c_str(), replay->Refusal().c_str());
            return 2;
        }
        if (replay) {
            engine::Replay::Verdict v = replay->Finish();
            std::printf("forge-runner: %s\n", v.line.c_str());
            if (!v.inStep && code == 0) code = 1;
        }
        return code;
    };
    auto nextDelta = [&](float& dt) { return replay->NextDelta(dt); };
    auto quit = [&](int code) {
        if (int s = engine::QuitSignals::Pending())
            std::printf("forge-runner: %s received: quitting\n", engine::QuitSignals::Name(s));
        engine.Quit();
        engine::Audio::CloseDevice();
        return code;
    };
    if (!options.headless) {
        engine::WindowLoop::Options wo;
        wo.window.width = options.width;
        wo.window.height = options.height;
        wo.frames = options.frames;
        wo.screenshot = options.screenshot;
        if (replay) wo.deltas = nextDelta;
        // In the browser Run() never returns (main's frame stays alive); the end comes here.
        wo.onEnd = [&](int code) { quit(finishRun(pilot && code == 0 ? pilot->ExitCode() : code)); };
        std::string why;
        if (auto loop = engine::WindowLoop::Open(wo, &why)) {
            // Sound only with a window: headless runs mix silently through the null device.
            if (!options.mute) engine::Audio::OpenDevice();
            int code = loop->Run(engine);
            return quit(finishRun(pilot && code == 0 ? pilot->ExitCode() : code));
        }
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "forge-runner: %s; no screenshot written\n", why.c_str());
            return 1;
        }
        PrintNoDisplay(why, options);
    }
    engine::HeadlessLoop::Options ho;
    ho.frames = options.frames;
    ho.paced = !options.frames && !pilot && !replay;
    if (replay) ho.deltas = nextDelta;
    long frames = engine::HeadlessLoop::Run(engine, ho);
    int code = quit(finishRun(pilot ? pilot->ExitCode() : 0));
    std::printf("forge-runner: ran %ld frame(s) headless\n", frames);
    return code;
}
