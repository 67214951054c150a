// Laying out the levels of the table: every level 1-1000 loaded into "Main" (its sections,
// enemies, finish and road, then the first frame, where the spawner lays out and the level keeps
// what its recipe asks), with the worst level's time. A level that logs an error or a warning
// stops the benchmark.
#include "content/level/Scenes.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/ExtensionData.h"
#include "game/core/GameController.h"

#include "FreshGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

void LayOutLevels1To1000(benchmark::State& state) {
    FreshGame("levels");
    content::RegisterScenes();
    engine::Engine engine;
    std::string problem;
    int listener = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l != engine::LogLevel::Info && problem.empty()) problem = m;
    });
    double worst = 0;
    int level = 0;
    for (auto _ : state) {
        level = level % 1000 + 1;
        ExtensionData::Set(Data::Level, level);
        auto t0 = std::chrono::steady_clock::now();
        engine::SceneManager::LoadSceneNow(content::MainScene);
        engine.Frame(1.0f / 60.0f);
        worst = std::max(
            worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (!problem.empty()) {
            state.SkipWithError(("level " + std::to_string(level) + ": " + problem).c_str());
            break;
        }
    }
    state.counters["worst_ms"] = worst;
    engine::Log::Unsubscribe(listener);
    engine.Quit();
}
BENCHMARK(LayOutLevels1To1000)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
