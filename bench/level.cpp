// Whole levels of "Main": played by the pilot headless (ms per frame, times faster than real
// time, instructions per frame where the counters can be read, the pilot's own share), the
// reload of "Main", and frames per second of "Main" in a 720x1280 window through SDL's offscreen
// driver with the pilot playing.
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Window.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Graphics.h"
#include "game/core/GameController.h"

#include "FreshGame.h"
#include "InstructionCount.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

// The pilot with its frame hook timed (and counted) apart from the rest of the frame.
class TimedPilot : public content::Pilot {
public:
    TimedPilot(int levels, const InstructionCount& count) : Pilot(levels, false), count_(count) {}
    void FrameBegin() override {
        const std::uint64_t i0 = count_.Read();
        const auto t0 = std::chrono::steady_clock::now();
        Pilot::FrameBegin();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        instructions += count_.Read() - i0;
    }
    double seconds = 0;
    std::uint64_t instructions = 0;

private:
    const InstructionCount& count_;
};

// Levels played in a row by the pilot in one engine, 1/60 s per frame: the start-up scene once,
// then every level a reload of "Main" as in the game. Times faster than real time by the wall
// clock and by the process's CPU time (the machine may be busy with other work).
void LevelWithPilot(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    long frames = 0;
    double wall = 0, cpu = 0, pilotSeconds = 0;
    std::uint64_t instructions = 0, pilotInstructions = 0;
    const InstructionCount count;
    unsigned seed = 1;
    for (auto _ : state) {
        FreshGame("level");
        engine::Engine engine;
        content::RegisterScenes(); // registrations belong to the engine
        engine::Random::Seed(seed++);
        auto& pilot = engine.AddModule(std::make_unique<TimedPilot>(levels, count), content::Pilot::kOrder);
        engine::SceneManager::LoadSceneNow(content::StartScene);
        auto t0 = std::chrono::steady_clock::now();
        std::clock_t c0 = std::clock();
        const std::uint64_t i0 = count.Read();
        long n = 0;
        while (!pilot.Done() && n < 60 * 60 * 5 * levels) engine.Frame(1.0f / 60.0f), ++n;
        instructions += count.Read() - i0;
        cpu += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        frames += n;
        pilotSeconds += pilot.seconds;
        pilotInstructions += pilot.instructions;
        engine.Quit();
    }
    const double played = static_cast<double>(frames) / 60.0;
    state.counters["ms_per_frame"] = frames ? 1000.0 * wall / static_cast<double>(frames) : 0;
    state.counters["x_real_time"] = wall > 0 ? played / wall : 0;
    state.counters["x_real_time_cpu"] = cpu > 0 ? played / cpu : 0;
    // The pilot's share of the frame: target below 3 %.
    state.counters["pilot_percent"] = wall > 0 ? 100.0 * pilotSeconds / wall : 0;
    if (count.Available() && frames) {
        state.counters["instr_per_frame"] = static_cast<double>(instructions) / static_cast<double>(frames);
        state.counters["pilot_instr_percent"] =
            instructions ? 100.0 * static_cast<double>(pilotInstructions) / static_cast<double>(instructions)
                         : 0;
    }
    state.counters["frames_per_level"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations() * levels);
}
BENCHMARK(LevelWithPilot)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

// Unloading the played "Main" and building it again (what every new attempt does).
void ReloadMain(benchmark::State& state) {
    content::RegisterScenes();
    FreshGame("level");
    engine::Engine engine;
    engine::SceneManager::LoadSceneNow(content::MainScene);
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow(content::MainScene);
        state.PauseTiming();
        engine.Frame(1.0f / 60.0f); // its start-ups: the track is laid out
        state.ResumeTiming();
    }
    engine.Quit();
}
BENCHMARK(ReloadMain)->Unit(benchmark::kMillisecond);

// "Main" drawn in a window of 720x1280 while the pilot plays.
void MainInWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings ws;
    ws.width = 720;
    ws.height = 1280;
    ws.hidden = true;
    auto opened = engine::Window::Open(ws);
    if (!opened) {
        state.SkipWithError(opened.Error().c_str());
        return;
    }
    std::unique_ptr<engine::Window> window = std::move(opened).Value();
    content::RegisterScenes();
    FreshGame("level");
    {
        engine::Engine engine;
        auto backend = engine::GlBackend::Create();
        engine::Graphics::SetBackend(backend ? std::move(backend).Value() : nullptr);
        engine::Screen::SetSize(window->Width(), window->Height());
        engine::Random::Seed(1);
        engine.AddModule(std::make_unique<content::Pilot>(1000, false), content::Pilot::kOrder);
        engine::SceneManager::LoadSceneNow(content::MainScene);
        for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
        for (auto _ : state) {
            engine.Frame(1.0f / 60.0f);
            window->Present();
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        engine.Quit();
    }
    engine::Graphics::SetBackend(nullptr);
}
BENCHMARK(MainInWindow)->Unit(benchmark::kMillisecond)->Iterations(1500)->UseRealTime();

} // namespace
