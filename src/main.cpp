#include "content/RunReport.h"
#include "content/Scenes.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowLoop.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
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
    if (!options.dataDir.empty()) engine::DataPaths::SetDataDir(options.dataDir);
    if (options.seed) engine::Random::Seed(*options.seed);
    if (options.headless && !options.screenshot.empty()) {
        std::fprintf(stderr, "forge-runner: --screenshot needs rendering: leave out --headless\n");
        return 2;
    }
    engine::Engine engine;
    engine::Screen::SetSize(options.width, options.height);
    // The game starts in its start-up scene, which loads "Main" once the kits are ready.
    engine::RemoteConfig::SetSource(options.remoteConfig);
    content::RegisterScenes();
    engine.AddModule(std::make_unique<content::RunReport>());
    engine::SceneManager::LoadSceneNow(content::StartScene);
    if (!options.headless) {
        engine::WindowLoop::Options wo;
        wo.window.width = options.width;
        wo.window.height = options.height;
        wo.frames = options.frames;
        wo.screenshot = options.screenshot;
        std::string why;
        if (auto loop = engine::WindowLoop::Open(wo, &why)) {
            int code = loop->Run(engine);
            engine.Quit();
            return code;
        }
        std::fprintf(stderr, "forge-runner: %s; running headless\n", why.c_str());
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "forge-runner: no screenshot written\n");
            return 1;
        }
    }
    long frames = options.frames.value_or(0);
    for (long i = 0; i < frames && !engine.IsQuitRequested(); ++i) engine.Frame(1.0f / 60.0f);
    engine.Quit();
    std::printf("forge-runner: ran %ld frame(s) headless\n", frames);
    return 0;
}
