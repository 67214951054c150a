/*
 * Times whole engine frames under a load of behaviours or routines, and the copying of an object
 * template. Each benchmark first builds its own Engine, because the objects are then created
 * through static calls that are handed no engine. The frame benchmarks fill the scene, run one
 * frame untimed so that first-frame work stays out of the result, then time identical frames of
 * 1/60 s. The template benchmark runs no frames and times only the copy.
 */
#include "engine/app/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

#include <benchmark/benchmark.h>

namespace {

using engine::SceneObject;

struct Ticking : engine::Behaviour {
    int n = 0;
    void Update() override { ++n; }
};
// Overrides nothing, so its benchmark shows what a behaviour costs merely by existing.
struct Idle : engine::Behaviour {};
struct Linked : engine::Behaviour {
    engine::Ref<SceneObject> next;
    float speed = 1;
};

// Neither routine ever returns, so the number of live routines stays the same however many frames
// are timed.
struct Looper : engine::Behaviour {
    engine::Routine EveryFrame() {
        for (;;) co_await engine::NextFrame{};
    }
    engine::Routine EverySecondOrSo(float s) {
        for (;;) co_await engine::Seconds{s};
    }
};

// 10,000 behaviours whose Update does almost nothing, on 10,000 objects.
void BM_FrameTenThousandUpdatingBehaviours(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 10000; ++i) SceneObject::Create("o")->AddComponent<Ticking>();
    eng.Frame(1.0f / 60.0f);
    for (auto _ : state) eng.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameTenThousandUpdatingBehaviours)->Unit(benchmark::kMicrosecond);

// 10,000 behaviours with no per-frame callback at all.
void BM_FrameTenThousandIdleBehaviours(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 10000; ++i) SceneObject::Create("o")->AddComponent<Idle>();
    eng.Frame(1.0f / 60.0f);
    for (auto _ : state) eng.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameTenThousandIdleBehaviours)->Unit(benchmark::kMicrosecond);

// 1,000 routines resuming every frame (argument 0) or waiting on seconds (argument 1).
void BM_FrameThousandRoutines(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 100; ++i) {
        auto* l = SceneObject::Create("r")->AddComponent<Looper>();
        for (int k = 0; k < 10; ++k) {
            // The waits run from 0 to 0.999 s in steps of a millisecond (i = 37, k = 4 waits 0.374
            // s), so the routines come due spread over many frames instead of all at once.
            if (state.range(0) == 0)
                l->StartRoutine(l->EveryFrame());
            else
                l->StartRoutine(l->EverySecondOrSo(0.001f * static_cast<float>(i * 10 + k)));
        }
    }
    eng.Frame(1.0f / 60.0f);
    for (auto _ : state) eng.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameThousandRoutines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Copy of a 20-object template (a chain of behaviours linked by handles), then its removal.
void BM_InstantiateTwentyObjectTemplate(benchmark::State& state) {
    engine::Engine eng;
    engine::Templates::Register("Bench/Twenty", [] {
        SceneObject* root = SceneObject::Create("root");
        SceneObject* prev = root;
        root->AddComponent<Linked>();
        for (int i = 1; i < 20; ++i) {
            // Every fourth part starts a new branch at the root and the others nest under the part
            // before: 1-2-3, then 4-5-6-7, up to 16-17-18-19.
            SceneObject* o = SceneObject::Create("part", &(i % 4 ? prev : root)->GetTransform());
            o->AddComponent<Linked>()->next = prev;
            prev = o;
        }
        // Closes the ring once the last part exists: root points to part 19, and each part points
        // to the one made before it, back to root.
        root->GetComponent<Linked>()->next = prev;
        return root;
    });
    SceneObject* tmpl = engine::Templates::Load("Bench/Twenty");
    for (auto _ : state) {
        SceneObject* copy = engine::Instantiate(tmpl);
        benchmark::DoNotOptimize(copy);
        // The copy is destroyed with the clock stopped, at once, so copies don't pile up between
        // iterations.
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTwentyObjectTemplate)->Unit(benchmark::kMicrosecond);

} // namespace
