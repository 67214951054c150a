#include "support/EngineFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Trail.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Particles, trails and debug lines advance in the render step even without a GL backend.
class EffectsTest : public support::EngineFixture {
protected:
    EffectsTest() { EXPECT_NE(engine.GetModule<engine::RenderModule>(), nullptr); }
};

TEST_F(EffectsTest, ParticleSystemEmitsByRateAndBurstAndStops) {
    auto* obj = engine::SceneObject::Create("Fire");
    auto* ps = obj->AddComponent<engine::ParticleSystem>();
    ps->rateOverTime = 30;
    ps->bursts = {{0.5f, 20}};
    ps->startLifetime = 10;
    ps->duration = 1;
    ps->loop = false;
    EXPECT_TRUE(ps->IsPlaying()); // plays on awake
    Step(15);                     // 0.25 s
    EXPECT_NEAR(static_cast<int>(ps->ParticleCount()), 7, 1);
    Step(30); // 0.75 s: the burst went off
    EXPECT_NEAR(static_cast<int>(ps->ParticleCount()), 22 + 20, 1);
    Step(30); // past the duration: no longer playing, particles still alive
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    std::size_t n = ps->ParticleCount();
    EXPECT_NEAR(static_cast<int>(n), 30 + 20, 1);
    Step(10);
    EXPECT_EQ(ps->ParticleCount(), n);

    ps->Stop(engine::ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsAlive());

    // Particles die at the end of their lifetime; a looping system keeps going.
    ps->startLifetime = 0.5f;
    ps->loop = true;
    ps->bursts.clear();
    ps->Play();
    Step(120);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_NEAR(static_cast<int>(ps->ParticleCount()), 15, 2);
}

TEST_F(EffectsTest, PlayOnAwakeOffWaitsAndEmitRespectsTheCap) {
    auto* obj = engine::SceneObject::Create("Sparks");
    obj->SetActive(false);
    auto* ps = obj->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    obj->SetActive(true);
    Step(10);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0u);
    ps->Emit(5);
    EXPECT_EQ(ps->ParticleCount(), 5u);
    ps->maxParticles = 6;
    ps->Emit(5);
    EXPECT_EQ(ps->ParticleCount(), 6u);
}

TEST_F(EffectsTest, TrailFollowsTheObjectAndForgetsOldPoints) {
    auto* obj = engine::SceneObject::Create("Blade");
    auto* trail = obj->AddComponent<engine::Trail>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 20; ++i) {
        obj->GetTransform().SetPosition(Vector3(0, 0, i * 0.5f));
        Step(1);
    }
    // 0.5 s at 60 frames per second keeps about 30 points; only 20 were made.
    EXPECT_EQ(trail->PointCount(), 20u);
    for (int i = 0; i < 40; ++i) Step(1); // standing still: no new points, old ones expire
    EXPECT_LE(trail->PointCount(), 1u);
    trail->emitting = false; // not emitting: moving adds nothing, the rest expires
    obj->GetTransform().SetPosition(Vector3(5, 0, 0));
    Step(31);
    EXPECT_EQ(trail->PointCount(), 0u);
}

TEST_F(EffectsTest, DebugLinesLastTheirDuration) {
    engine::DebugLines::Clear();
    engine::DebugLines::Draw(Vector3(0, 0, 0), Vector3(1, 0, 0), engine::Color(1, 0, 0, 1));
    engine::DebugLines::DrawRay(Vector3(0, 0, 0), Vector3(0, 2, 0), engine::Color(0, 1, 0, 1), 0.5f);
    EXPECT_EQ(engine::DebugLines::Count(), 2u);
    std::vector<engine::LineVertex> v;
    engine::DebugLines::AppendTo(v);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[3].y, 2.0f);
    Step(1); // the one-frame line is gone after the frame it was drawn in
    EXPECT_EQ(engine::DebugLines::Count(), 1u);
    Step(28);
    EXPECT_EQ(engine::DebugLines::Count(), 1u);
    Step(2);
    EXPECT_EQ(engine::DebugLines::Count(), 0u);
}

} // namespace
