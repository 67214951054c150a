// Laying out the levels of the table: every level 1-1000 loaded into "Main" (its sections,
// enemies, finish and road, then the first frame, where the spawner lays out and the level keeps
// what its recipe asks), with the worst level's time. The first load of the process is counted
// apart (first_ms): it also fills what a process fills once (before the music was made only when
// a device plays it, the menu music's synthesis was most of it), which no later level pays again. Beside the
// worst wall time (worst_ms, worst_level) stands the worst processor time (worst_cpu_ms): on a busy machine
// the wall time also holds what other work and the disk took. A level that logs an error or a warning stops
// the benchmark.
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
#include <ctime>
#include <string>

namespace {

// This thread's processor time: a level's own work, without the time the machine gave to others
// or the disk took (the stored level is written each load).
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void LayOutLevels1To1000(benchmark::State& state) {
    FreshGame("levels");
    content::RegisterScenes();
    engine::Engine engine;
    std::string problem;
    int listener = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l != engine::LogLevel::Info && problem.empty()) problem = m;
    });
    double worst = 0, first = -1, worstCpu = 0;
    int level = 0, worstLevel = 0;
    for (auto _ : state) {
        level = level % 1000 + 1;
        ExtensionData::Set(Data::Level, level);
        auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuMs();
        engine::SceneManager::LoadSceneNow(content::MainScene);
        engine.Frame(1.0f / 60.0f);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = ThreadCpuMs() - c0;
        if (first < 0)
            first = ms;
        else if (ms > worst)
            worst = ms, worstLevel = level;
        if (level > 1) worstCpu = std::max(worstCpu, cpu);
        if (!problem.empty()) {
            state.SkipWithError(("level " + std::to_string(level) + ": " + problem).c_str());
            break;
        }
    }
    state.counters["first_ms"] = first;
    state.counters["worst_ms"] = worst;
    state.counters["worst_level"] = worstLevel;
    state.counters["worst_cpu_ms"] = worstCpu;
    engine::Log::Unsubscribe(listener);
    engine.Quit();
}
BENCHMARK(LayOutLevels1To1000)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
