/*
 * Times the toolkit's shortcuts over the engine in four benchmarks: finding children by path,
 * one-axis property writes, and building a sphere and a road mesh. The first two build their
 * objects once, after the engine is created, and loop only over the calls under test. The mesh
 * benchmarks need no engine and hand the same mesh to the builder on every pass.
 */
#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "toolkit/ExtensionEntity.h"
#include "toolkit/Msh.h"

#include <benchmark/benchmark.h>

namespace {

using engine::SceneObject;

struct Marker : engine::Behaviour {};

// A chain four levels deep with three children per level; the marker sits at the bottom.
SceneObject* Tree() {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* at = root;
    for (int level = 0; level < 4; ++level) {
        SceneObject* next = nullptr;
        for (int i = 0; i < 3; ++i) {
            SceneObject* c = SceneObject::Create("c", &at->GetTransform());
            // The middle child carries the next level, so every step down has index 1 and the
            // marker ends at 1/1/1/1. The lookups below spell out that path, so both must change
            // together. With the root this makes 13 objects.
            if (i == 1) next = c;
        }
        at = next;
    }
    at->AddComponent<Marker>();
    return root;
}

// The scene-object vocabulary: a text path, an index path and a component lookup below it.
void BM_ChildPathAndLookup(benchmark::State& state) {
    engine::Engine eng;
    SceneObject* root = Tree();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExtensionEntity::Child<Marker>(root, "1/1/1/1"));
        benchmark::DoNotOptimize(ExtensionEntity::ChildGo(root, {1, 1, 1, 1}));
        benchmark::DoNotOptimize(ExtensionEntity::Gcic<Marker>(root));
    }
}
BENCHMARK(BM_ChildPathAndLookup);

// One-axis property writes, the most common per-frame calls.
void BM_PropertyShortcuts(benchmark::State& state) {
    engine::Engine eng;
    SceneObject* o = SceneObject::Create("o", &SceneObject::Create("p")->GetTransform());
    float x = 0;
    for (auto _ : state) {
        ExtensionEntity::TpX(o, x += 0.01f);
        ExtensionEntity::TleDy(o, 1);
        benchmark::DoNotOptimize(ExtensionEntity::Tp(o));
    }
}
BENCHMARK(BM_PropertyShortcuts);

void BM_MeshUvSphere32x16(benchmark::State& state) {
    engine::Mesh m;
    for (auto _ : state) Msh::UvSphere(m, 32, 16, 1, state.range(0) != 0);
    state.SetLabel(state.range(0) ? "smooth" : "flat");
}
BENCHMARK(BM_MeshUvSphere32x16)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_MeshRoad100Points(benchmark::State& state) {
    std::vector<engine::Vector3> pts;
    // x runs from 0 to 6 and starts again while z advances by 5, so the road zigzags; the last
    // point is (1, 0, 495).
    for (int i = 0; i < 100; ++i) pts.emplace_back(float(i % 7), 0, float(i) * 5);
    engine::Mesh m;
    for (auto _ : state) Msh::Road(m, false, pts, engine::Vector2(6, 1));
}
BENCHMARK(BM_MeshRoad100Points)->Unit(benchmark::kMicrosecond);

} // namespace
