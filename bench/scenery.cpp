// The per-frame step of a scene dressed with procedural primitive shapes: while their fields stay the same
// the per-frame check must allocate nothing (allocs_per_frame stays 0); one shape changing a
// field every frame shows what a rebuild costs.
#include "engine/app/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/PrimitiveShape.h"

#include "AllocCount.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::vector<PrimitiveShape*> Shapes(int n) {
    std::vector<PrimitiveShape*> shapes;
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Shape");
        o->AddComponent<engine::MeshFilter>();
        o->AddComponent<engine::MeshRenderer>();
        PrimitiveShape* s = o->AddComponent<PrimitiveShape>();
        s->type = static_cast<PrimitiveShapeType>(i % 6);
        shapes.push_back(s);
    }
    return shapes;
}

void BM_PrimitiveShapesUnchanged(benchmark::State& state) {
    engine::Engine eng;
    const std::vector<PrimitiveShape*> shapes = Shapes(static_cast<int>(state.range(0)));
    eng.Frame(1.0f / 60.0f); // first builds
    long frames = 0, allocations = 0;
    for (auto _ : state) {
        // The shapes' own per-frame step, as the update pass runs it.
        const long before = alloc_count::Now();
        for (PrimitiveShape* s : shapes) s->Update();
        allocations += alloc_count::Now() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["shapes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PrimitiveShapesUnchanged)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PrimitiveShapeRebuiltEachFrame(benchmark::State& state) {
    engine::Engine eng;
    PrimitiveShape* s = Shapes(1)[0];
    s->type = static_cast<PrimitiveShapeType>(state.range(0));
    eng.Frame(1.0f / 60.0f);
    float grow = 0;
    for (auto _ : state) {
        s->t.s.y = 1 + (grow += 0.001f);
        s->Update();
    }
    benchmark::DoNotOptimize(s->mesh->Vertices().data());
}
BENCHMARK(BM_PrimitiveShapeRebuiltEachFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace
