#include "content/Pilot.h"
#include "content/RunReport.h"
#include "content/Scenes.h"
#include "engine/audio/Audio.h"
#include "content/demo/DemoScene.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/app/ScriptedTaps.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowLoop.h"

#include <cstdio>
#include <filesystem>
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
    if (!options.dataDir.empty()) {
        if (std::string why = DataDirProblem(options.dataDir); !why.empty()) {
            std::fprintf(stderr, "forge-runner: invalid value for --data-dir: %s (see --help)\n", why.c_str());
            return 2;
        }
        engine::DataPaths::SetDataDir(options.dataDir);
    }
    if (options.seed) engine::Random::Seed(*options.seed);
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
    if (options.autoplay) pilot = &engine.AddModule(
            std::make_unique<content::Pilot>(options.levels, true, content::Pilot::Style::Careful, !options.frames),
            content::Pilot::kOrder);
    if (!options.taps.empty())
        engine.AddModule(std::make_unique<engine::ScriptedTaps>(options.taps), engine::ScriptedTaps::kOrder);
    engine::SceneManager::LoadSceneNow(options.demo ? content::demo::DemoScene : content::StartScene);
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
        std::string why;
        if (auto loop = engine::WindowLoop::Open(wo, &why)) {
            // Sound only with a window: headless runs mix silently through the null device.
            if (!options.mute) engine::Audio::OpenDevice();
            int code = loop->Run(engine);
            return quit(pilot && code == 0 ? pilot->ExitCode() : code);
        }
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "forge-runner: %s; no screenshot written\n", why.c_str());
            return 1;
        }
        PrintNoDisplay(why, options);
    }
    engine::HeadlessLoop::Options ho;
    ho.frames = options.frames;
    ho.paced = !options.frames && !pilot;
    long frames = engine::HeadlessLoop::Run(engine, ho);
    int code = quit(pilot ? pilot->ExitCode() : 0);
    std::printf("forge-runner: ran %ld frame(s) headless\n", frames);
    return code;
}
