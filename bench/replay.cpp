// What recording a run costs: the recorder's work per frame on its own (two pointer moves fed,
// the snapshot, the end of the frame), with and without a recorder; and whole levels of "Main"
// played by the pilot headless, recorded and not, in ms per frame, with the recording's size.
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "content/run/ReplayHashes.h"
#include "engine/app/Engine.h"
#include "engine/app/Recorder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameController.h"

#include "FreshGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Arg 0: no recorder; 1: recording. The state hash is left out (it runs once a second).
void InputPathPerFrame(benchmark::State& state) {
    FreshGame("replay");
    engine::Engine engine;
    std::unique_ptr<engine::Recorder> rec;
    if (state.range(0))
        rec = std::make_unique<engine::Recorder>(engine::Recorder::Start{1, 720, 1280, "Init", ""},
                                                 engine::RunHashes{});
    float x = 0;
    for (auto _ : state) {
        engine::Input::FeedPointerMove({x += 1, 10});
        engine::Input::FeedPointerMove({x += 1, 11});
        engine::Input::BeginFrame();
        if (rec) rec->FrameEnd();
        benchmark::DoNotOptimize(engine::Input::PointerPosition());
    }
    if (rec) state.counters["frames_kept"] = double(rec->Data().frames.size());
    engine::Input::SetObserver(nullptr);
}
BENCHMARK(InputPathPerFrame)->Arg(0)->Arg(1);

// One level of "Main" from the start-up scene, pilot playing; Arg 1 records it.
void LevelRecorded(benchmark::State& state) {
    long frames = 0;
    double seconds = 0, bytes = 0;
    for (auto _ : state) {
        FreshGame("replay");
        engine::Engine engine;
        content::RegisterScenes(); // registrations belong to the engine
        engine::Random::Seed(7);
        engine::Recorder* rec = nullptr;
        if (state.range(0))
            rec = &engine.AddModule(std::make_unique<engine::Recorder>(
                                        engine::Recorder::Start{7, 720, 1280, content::StartScene, ""},
                                        content::ReplayHashes::Hashes()),
                                    engine::Recorder::kOrder);
        auto& pilot = engine.AddModule(std::make_unique<content::Pilot>(1, false), content::Pilot::kOrder);
        engine::SceneManager::LoadSceneNow(content::StartScene);
        auto t0 = std::chrono::steady_clock::now();
        long n = 0;
        while (!pilot.Done() && n < 60 * 60 * 5) engine.Frame(1.0f / 60.0f), ++n;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        frames += n;
        if (rec) bytes += double(rec->Finish().Encode().size());
        engine.Quit();
    }
    state.counters["ms_per_frame"] = frames ? 1000.0 * seconds / double(frames) : 0;
    if (state.range(0)) state.counters["file_bytes_per_frame"] = frames ? bytes / double(frames) : 0;
}
BENCHMARK(LevelRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
