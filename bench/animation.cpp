// Cost of the animation step: many characters evaluating, cross-fading and writing poses.
// Also counts heap allocations inside the step, which should stay at zero.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"

#include "AllocCount.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

using engine::AnimationChannel;
using engine::AnimationClip;
using engine::Curve;

// Each path is a chain of child names below the character's root and has to match the hierarchy
// BM_AnimationStep builds: "Body/ArmL" is ArmL under Body. A part renamed in one place only would
// leave its curves without a target.
std::shared_ptr<engine::AnimatorController> MakeController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("speed");
    c->AddTrigger("jump");
    const char* parts[] = {"Body", "Body/ArmL", "Body/ArmR", "Body/LegL", "Body/LegR", "Body/Head"};
    auto idle = std::make_shared<AnimationClip>("idle", 1.0f);
    auto run = std::make_shared<AnimationClip>("run", 0.6f);
    for (const char* p : parts) {
        // Idle moves a part's height from 0 to 0.05, while run turns it from -40 to 40, so a
        // cross-fade mixes clips that drive different channels.
        idle->SetCurve(p, AnimationChannel::PositionY, Curve::EaseInOut(0, 0, 1, 0.05f));
        run->SetRotation(p, Curve::Linear(0, -40, 0.6f, 40), Curve::Constant(0, 0.6f, 0),
                         Curve::Constant(0, 0.6f, 0));
    }
    int i = c->AddState("Idle", idle);
    int r = c->AddState("Run", run);
    // The two conditions sit on opposite sides of 0.5, so the loop's values 0 and 1 each satisfy
    // just one of them.
    c->AddTransition(i, r).WhenGreater("speed", 0.5f).Duration(0.2f);
    c->AddTransition(r, i).WhenLess("speed", 0.5f).Duration(0.2f);
    return c;
}

void BM_AnimationStep(benchmark::State& state) {
    engine::Engine eng;
    auto controller = MakeController();
    std::vector<engine::Animator*> animators;
    for (int n = 0; n < state.range(0); ++n) {
        auto* root = engine::SceneObject::Create("Character");
        auto* body = engine::SceneObject::Create("Body", &root->GetTransform());
        for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR", "Head"})
            engine::SceneObject::Create(limb, &body->GetTransform());
        auto* a = root->AddComponent<engine::Animator>();
        // All characters share one controller and its clips, so a larger argument adds animators
        // and objects, not clips.
        a->SetController(controller);
        animators.push_back(a);
    }
    // Hashed once here, so the timed loop passes a number instead of a string.
    const std::uint32_t speed = engine::Animator::StringToHash("speed");
    engine::Animator::EvaluateAll(1.0f / 60.0f); // binds
    long frames = 0;
    long allocations = 0;
    for (auto _ : state) {
        // Every character switches between idle and run every half second: cross-fades all along.
        float v = (frames / 30) % 2 ? 1.0f : 0.0f;
        // Inside the timing but before the allocation snapshot: allocs_per_step covers EvaluateAll
        // alone. Steps 0-29 set 0, steps 30-59 set 1, step 60 sets 0 again.
        for (auto* a : animators) a->SetFloat(speed, v);
        long before = alloc_count::Now();
        engine::Animator::EvaluateAll(1.0f / 60.0f);
        allocations += alloc_count::Now() - before;
        ++frames;
    }
    state.counters["allocs_per_step"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["animators"] = static_cast<double>(state.range(0));
    // Counting characters rather than steps makes the items-per-second rate comparable between the
    // arguments.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimationStep)->Arg(1)->Arg(50)->Arg(200);

} // namespace
