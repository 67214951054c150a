// One physics step with 300 dynamic boxes on a floor and 50 trigger zones among them.
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <memory>

using engine::PhysicsWorld;

namespace {

btTransform At(float x, float y, float z) { return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z)); }

std::unique_ptr<PhysicsWorld> MakeScene(bool keepAwake, float dropHeight) {
    auto w = std::make_unique<PhysicsWorld>();
    PhysicsWorld::ColliderDesc floor;
    floor.shape.halfExtents = btVector3(50, 0.5f, 50);
    floor.pose = At(0, -0.5f, 0);
    w->AddCollider(floor);
    for (int i = 0; i < 300; ++i) {
        float x = float(i % 20) * 1.5f - 15.0f, z = float(i / 20) * 1.5f - 11.0f;
        PhysicsWorld::Id body = w->AddBody({}, At(x, 0.5f + dropHeight + 0.01f * float(i % 7), z));
        PhysicsWorld::ColliderDesc box;
        box.body = body;
        w->AddCollider(box);
        if (keepAwake) w->BulletBody(body)->forceActivationState(DISABLE_DEACTIVATION);
    }
    for (int i = 0; i < 50; ++i) {
        PhysicsWorld::ColliderDesc zone;
        zone.trigger = true;
        zone.shape.halfExtents = btVector3(1.2f, 1.0f, 1.2f);
        zone.pose = At(float(i % 10) * 3.0f - 15.0f, 0.5f, float(i / 10) * 4.5f - 11.0f);
        w->AddCollider(zone);
    }
    return w;
}

// Boxes resting on the floor, kept awake: every contact and trigger pair is evaluated each step.
void BM_Step300BoxesAwake(benchmark::State& state) {
    auto w = MakeScene(true, 0.0f);
    for (int i = 0; i < 60; ++i) w->Step(0.02f);
    std::size_t events = 0;
    for (auto _ : state) {
        w->Step(0.02f);
        events = w->TriggerEvents().size() + w->CollisionEvents().size();
    }
    state.counters["events"] = double(events);
}
BENCHMARK(BM_Step300BoxesAwake)->Unit(benchmark::kMicrosecond);

// Boxes falling onto the floor and landing (the first second of the scene), rebuilt untimed.
void BM_Step300BoxesLanding(benchmark::State& state) {
    std::unique_ptr<PhysicsWorld> w;
    int step = 0;
    for (auto _ : state) {
        if (step % 50 == 0) {
            state.PauseTiming();
            w = MakeScene(false, 0.6f);
            state.ResumeTiming();
        }
        w->Step(0.02f);
        ++step;
    }
}
BENCHMARK(BM_Step300BoxesLanding)->Unit(benchmark::kMicrosecond);

// The same scene after it has settled: Bullet puts the boxes to sleep.
void BM_Step300BoxesAsleep(benchmark::State& state) {
    auto w = MakeScene(false, 0.0f);
    for (int i = 0; i < 300; ++i) w->Step(0.02f);
    for (auto _ : state) w->Step(0.02f);
}
BENCHMARK(BM_Step300BoxesAsleep)->Unit(benchmark::kMicrosecond);

} // namespace
