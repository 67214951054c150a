// One physics step with 300 dynamic boxes on a floor and 50 trigger zones among them, on the
// Bullet-side world alone and through the components (transform sync, write-back, delivery).
// "allocs" counts heap allocations per step: operator new plus Bullet's own allocator.
#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<long> g_allocs{0};

void* CountedAlloc(size_t size) {
    ++g_allocs;
    return std::malloc(size);
}
void CountedFree(void* p) {
    std::free(p);
}

const bool g_bulletCounted = [] {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    return true;
}();

} // namespace

// Replacing the global pair is the point here; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocs;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using engine::PhysicsWorld;

namespace {

btTransform At(float x, float y, float z) {
    return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
}
float BoxX(int i) {
    return float(i % 20) * 1.5f - 15.0f;
}
float BoxZ(int i) {
    return float(i / 20) * 1.5f - 11.0f;
}
float ZoneX(int i) {
    return float(i % 10) * 3.0f - 15.0f;
}
float ZoneZ(int i) {
    return float(i / 10) * 4.5f - 11.0f;
}

std::unique_ptr<PhysicsWorld> MakeWorld(bool keepAwake, float dropHeight) {
    auto w = std::make_unique<PhysicsWorld>();
    PhysicsWorld::ColliderDesc floor;
    floor.shape.halfExtents = btVector3(50, 0.5f, 50);
    floor.pose = At(0, -0.5f, 0);
    w->AddCollider(floor);
    for (int i = 0; i < 300; ++i) {
        PhysicsWorld::Id body =
            w->AddBody({}, At(BoxX(i), 0.5f + dropHeight + 0.01f * float(i % 7), BoxZ(i)));
        PhysicsWorld::ColliderDesc box;
        box.body = body;
        w->AddCollider(box);
        if (keepAwake) w->BulletBody(body)->forceActivationState(DISABLE_DEACTIVATION);
    }
    for (int i = 0; i < 50; ++i) {
        PhysicsWorld::ColliderDesc zone;
        zone.trigger = true;
        zone.shape.halfExtents = btVector3(1.2f, 1.0f, 1.2f);
        zone.pose = At(ZoneX(i), 0.5f, ZoneZ(i));
        w->AddCollider(zone);
    }
    return w;
}

// Queries on the world alone, among the resting boxes, the zones and a row of static spheres and
// capsules: 100 nearest-hit rays (argument 0), 100 all-hit rays (1) or 100 short capsule sweeps
// of a character's size (2), each aimed across the field.
void BM_WorldQueries(benchmark::State& state) {
    auto w = MakeWorld(false, 0.0f);
    for (int i = 0; i < 20; ++i) {
        PhysicsWorld::ColliderDesc d;
        d.shape.type = i % 2 ? PhysicsWorld::ShapeType::Sphere : PhysicsWorld::ShapeType::Capsule;
        d.shape.radius = 0.4f;
        d.shape.axis = i % 3;
        d.pose = At(float(i) * 1.5f - 15.0f, 1.5f, 12.0f);
        w->AddCollider(d);
    }
    for (int i = 0; i < 60; ++i) w->Step(0.02f);
    const int kind = int(state.range(0));
    PhysicsWorld::RayHit hit;
    std::vector<PhysicsWorld::RayHit> hits;
    auto run = [&] {
        std::size_t found = 0;
        for (int r = 0; r < 100; ++r) {
            const btVector3 from(float(r % 20) * 1.5f - 15.2f, 0.5f + 0.1f * float(r % 5), -14.0f);
            const btVector3 dir(0.05f * float(r % 7 - 3), 0.0f, 1.0f);
            if (kind == 0) {
                found += w->Raycast(from, dir, 40.0f, ~0u, true, hit);
            } else if (kind == 1) {
                w->RaycastAll(from, dir, 40.0f, ~0u, true, hits);
                found += hits.size();
            } else {
                const btVector3 at(from.x(), 0.0f, BoxZ(r * 3) + 0.75f);
                w->CapsuleCastAll(at + btVector3(0, 0.36f, 0), at + btVector3(0, 1.44f, 0), 0.35f, dir, 0.2f,
                                  ~0u, false, hits);
                found += hits.size();
            }
        }
        return found;
    };
    std::size_t found = run(); // grows the buffers
    const long allocs = g_allocs;
    for (auto _ : state) found = run();
    state.counters["hits"] = double(found);
    state.counters["allocs"] = double(g_allocs - allocs) / double(state.iterations());
}
BENCHMARK(BM_WorldQueries)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Boxes resting on the floor, kept awake: every contact and trigger pair is evaluated each step.
void BM_WorldStep300BoxesAwake(benchmark::State& state) {
    auto w = MakeWorld(true, 0.0f);
    for (int i = 0; i < 60; ++i) w->Step(0.02f);
    std::size_t events = 0;
    long allocs = g_allocs;
    for (auto _ : state) {
        w->Step(0.02f);
        events = w->TriggerEvents().size() + w->CollisionEvents().size();
    }
    state.counters["events"] = double(events);
    state.counters["allocs"] = double(g_allocs - allocs) / double(state.iterations());
}
BENCHMARK(BM_WorldStep300BoxesAwake)->Unit(benchmark::kMicrosecond);

// Boxes falling onto the floor and landing (the first second of the scene), rebuilt untimed.
void BM_WorldStep300BoxesLanding(benchmark::State& state) {
    std::unique_ptr<PhysicsWorld> w;
    int step = 0;
    for (auto _ : state) {
        if (step % 50 == 0) {
            state.PauseTiming();
            w = MakeWorld(false, 0.6f);
            state.ResumeTiming();
        }
        w->Step(0.02f);
        ++step;
    }
}
BENCHMARK(BM_WorldStep300BoxesLanding)->Unit(benchmark::kMicrosecond);

// The same scene after it has settled: Bullet puts the boxes to sleep.
void BM_WorldStep300BoxesAsleep(benchmark::State& state) {
    auto w = MakeWorld(false, 0.0f);
    for (int i = 0; i < 300; ++i) w->Step(0.02f);
    long allocs = g_allocs;
    for (auto _ : state) w->Step(0.02f);
    state.counters["allocs"] = double(g_allocs - allocs) / double(state.iterations());
}
BENCHMARK(BM_WorldStep300BoxesAsleep)->Unit(benchmark::kMicrosecond);

// A trigger zone script that only counts what it hears.
struct Counter : engine::Behaviour {
    long heard = 0;
    void OnTriggerEnter(engine::Collider&) override { ++heard; }
    void OnTriggerStay(engine::Collider&) override { ++heard; }
    void OnTriggerExit(engine::Collider&) override { ++heard; }
};

// The whole frame of one fixed step (0.02 s) with the same scene built from scene objects.
void BM_FrameStep300BoxBodies(benchmark::State& state) {
    engine::Engine eng; // comes with its physics module
    using engine::SceneObject;
    using engine::Vector3;
    SceneObject* floor = SceneObject::Create("Floor");
    floor->GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    floor->GetTransform().SetLocalScale(Vector3(100, 1, 100));
    floor->AddComponent<engine::BoxCollider>();
    std::vector<engine::RigidBody*> bodies;
    for (int i = 0; i < 300; ++i) {
        SceneObject* o = SceneObject::Create("Box");
        o->GetTransform().SetPosition(Vector3(BoxX(i), 0.5f + 0.01f * float(i % 7), BoxZ(i)));
        o->AddComponent<engine::BoxCollider>();
        bodies.push_back(o->AddComponent<engine::RigidBody>());
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = SceneObject::Create("Zone");
        o->GetTransform().SetPosition(Vector3(ZoneX(i), 0.5f, ZoneZ(i)));
        o->GetTransform().SetLocalScale(Vector3(2.4f, 2.0f, 2.4f));
        o->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        o->AddComponent<Counter>();
    }
    // Warm up the way the loop runs: awake (bodies at rest sleep within the warm-up otherwise,
    // and the first wake-up's one-off growth would be counted as the loop's).
    for (int i = 0; i < 30; ++i) {
        for (auto* rb : bodies) rb->WakeUp();
        eng.Frame(0.02f);
    }
    long allocs = g_allocs;
    for (auto _ : state) {
        // Keep the boxes awake, as a busy scene would.
        for (auto* rb : bodies) rb->WakeUp();
        eng.Frame(0.02f);
    }
    state.counters["allocs"] = double(g_allocs - allocs) / double(state.iterations());
}
BENCHMARK(BM_FrameStep300BoxBodies)->Unit(benchmark::kMicrosecond);

} // namespace
