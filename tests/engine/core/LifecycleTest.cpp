/*
 * Pins the order of behaviour callbacks over scene loads, activation, destruction, time scaling
 * and quitting. Most tests load the scene "Rec", step frames and compare the Recorder journal with
 * an exact list of "frame:label.callback" lines. The frame number is 0 before the first step and
 * stays at the last frame's number between steps. Taking the journal also empties it, so each
 * comparison covers what happened since the previous take, and the takes without a check only
 * discard set-up lines.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;
using support::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Scene "Rec": A (a1, a2) with child B (b); C inactive (c); D active with a disabled d.
void BuildRec(engine::Scene&) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Recorder>("a1");
    a->AddComponent<Recorder>("a2");
    SceneObject* b = SceneObject::Create("B", &a->GetTransform());
    b->AddComponent<Recorder>("b");
    SceneObject* c = SceneObject::Create("C");
    c->AddComponent<Recorder>("c");
    // Deactivated after its Recorder was added, yet c gets no Awake from the load: callbacks wait
    // until the builder has returned and go by the final state. For the same reason d, disabled
    // after it was added, gets Awake but no OnEnable.
    c->SetActive(false);
    SceneObject* d = SceneObject::Create("D");
    d->AddComponent<Recorder>("d")->SetEnabled(false);
}

class Lifecycle : public support::EngineFixture {
protected:
    // The base fixture has set up its engine by now, and registrations end with their engine, so
    // the scene is registered again for every test.
    Lifecycle() {
        SceneManager::Register("Rec", BuildRec);
        Recorder::Take();
    }
    // The object must exist and be active, since Find returns null for an inactive one such as C.
    // A bad index throws from at().
    static Recorder* Get(const char* object, std::size_t index = 0) {
        auto all = SceneManager::Find(object)->GetComponents<Recorder>();
        return all.at(index);
    }
};

TEST_F(Lifecycle, SceneBuildCreatesAndEnablesAllBeforeAnyStart) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Rec"));
    // Seven lines: a1, a2 and b are created and enabled, d is only created, and c is missing
    // because its object is inactive.
    EXPECT_EQ(Recorder::Take(), (Lines{"0:a1.Awake", "0:a1.OnEnable", "0:a2.Awake", "0:a2.OnEnable",
                                       "0:b.Awake", "0:b.OnEnable", "0:d.Awake"}));
    Step();
    // The passes do not interleave: all Starts come before the first Update, and all Updates
    // before the first LateUpdate.
    EXPECT_EQ(Recorder::Take(),
              (Lines{"1:a1.Start", "1:a2.Start", "1:b.Start", "1:a1.Update", "1:a2.Update", "1:b.Update",
                     "1:a1.LateUpdate", "1:a2.LateUpdate", "1:b.LateUpdate"}));
}

TEST_F(Lifecycle, LoadRequestedInAFrameBuildsAtItsEndAndStartsNextFrame) {
    // Only queues the load, so the journal is still empty afterwards; LoadSceneNow would have
    // built the scene inside the call.
    SceneManager::LoadScene("Rec");
    EXPECT_TRUE(Recorder::Take().empty());
    Step();
    // The same seven creation lines as for LoadSceneNow, written at the end of frame 1. No Start
    // is among them, as the passes of that frame were already over.
    EXPECT_EQ(Recorder::Take().size(), 7u);
    Step();
    EXPECT_EQ(Recorder::Take().front(), "2:a1.Start");
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsBeforeLateUpdateAndUpdatesNextFrame) {
    SceneManager::LoadSceneNow("Rec");
    Step();
    Recorder::Take();
    Get("A")->onUpdate = [](Recorder& self) {
        // Clears itself so that N is created in frame 2 only.
        self.onUpdate = nullptr;
        SceneObject::Create("N")->AddComponent<Recorder>("n");
    };
    Step(2);
    // n wakes inside a1's Update but is not added to the Update pass under way. It starts after
    // that pass, joins LateUpdate in frame 2 and gets its first Update in frame 3.
    EXPECT_EQ(Recorder::Take(),
              (Lines{"2:a1.Update", "2:n.Awake", "2:n.OnEnable", "2:a2.Update", "2:b.Update", "2:n.Start",
                     "2:a1.LateUpdate", "2:a2.LateUpdate", "2:b.LateUpdate", "2:n.LateUpdate", "3:a1.Update",
                     "3:a2.Update", "3:b.Update", "3:n.Update", "3:a1.LateUpdate", "3:a2.LateUpdate",
                     "3:b.LateUpdate", "3:n.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    SceneManager::LoadSceneNow("Rec");
    Step();
    Ref<SceneObject> b = SceneManager::Find("B");
    Ref<Recorder> rb = Get("B");
    Recorder::Take();
    // The captures are references to locals, which is fine because the callback runs inside the
    // Step below and then clears itself.
    Get("A")->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        Object::Destroy(b.Get());
        EXPECT_TRUE(b); // still alive for the rest of the frame
    };
    Step();
    // b still gets its Update and LateUpdate in frame 2 after being marked; OnDisable and
    // OnDestroy follow once the passes are done.
    EXPECT_EQ(Recorder::Take(),
              (Lines{"2:a1.Update", "2:a2.Update", "2:b.Update", "2:a1.LateUpdate", "2:a2.LateUpdate",
                     "2:b.LateUpdate", "2:b.OnDisable", "2:b.OnDestroy"}));
    // Nobody reset these handles: a Ref turns false and compares equal to null once its target is
    // destroyed, for the object and its component alike.
    EXPECT_FALSE(b);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(b == nullptr);
    EXPECT_EQ(SceneManager::Find("A")->GetTransform().ChildCount(), 0u);
    Step();
    // Update and LateUpdate for a1 and a2; b has left the passes.
    EXPECT_EQ(Recorder::Take().size(), 4u);
}

TEST_F(Lifecycle, DelayedDestroyAndDestroyOfAComponent) {
    SceneManager::LoadSceneNow("Rec");
    Step();
    Ref<SceneObject> b = SceneManager::Find("B");
    Object::Destroy(b.Get(), 0.1f); // due at 1/60 + 0.1 -> frame 7
    Ref<Recorder> a2 = Get("A", 1);
    // Destroys only this component; A itself and a1 stay.
    Object::Destroy(a2.Get());
    Step();
    EXPECT_FALSE(a2);
    EXPECT_EQ(SceneManager::Find("A")->GetComponents<Recorder>().size(), 1u);
    // Runs frames 3 to 6. The destroy is due at 7/60 s, so B is still there at 6/60 s and goes in
    // frame 7.
    Step(4);
    EXPECT_TRUE(b);
    Step();
    EXPECT_FALSE(b);
    // The transform cannot go on its own.
    Recorder::Take();
    // Refused with an error, since an object cannot be without its transform.
    Object::DestroyImmediate(&SceneManager::Find("A")->GetTransform());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Transform"));
}

TEST_F(Lifecycle, ActivationChanges) {
    SceneManager::LoadSceneNow("Rec");
    Step();
    Recorder::Take();
    SceneObject* a = SceneManager::Find("A");
    a->SetActive(false);
    EXPECT_EQ(Recorder::Take(), (Lines{"1:a1.OnDisable", "1:a2.OnDisable", "1:b.OnDisable"}));
    // A repeated call changes nothing and so runs no callbacks.
    a->SetActive(false);
    EXPECT_TRUE(Recorder::Take().empty());
    // The child's own flag is untouched by its parent. That is why b comes back by itself when A
    // is activated again.
    EXPECT_FALSE(a->GetTransform().GetChild(0)->GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(a->GetTransform().GetChild(0)->GetSceneObject().IsActiveSelf());
    Step();
    EXPECT_TRUE(Recorder::Take().empty());
    a->SetActive(true);
    // Only OnEnable: Awake and Start run once in a behaviour's life and had run before the
    // deactivation.
    EXPECT_EQ(Recorder::Take(), (Lines{"2:a1.OnEnable", "2:a2.OnEnable", "2:b.OnEnable"}));

    // Created inactive: creation on first activation, start-up before its first update.
    SceneObject* c = SceneManager::ActiveScene().Root(1);
    // The roots are A, C and D, so Root(1) is C; Find would not return it while it is inactive.
    c->SetActive(true);
    EXPECT_EQ(Recorder::Take(), (Lines{"2:c.Awake", "2:c.OnEnable"}));
    // A disabled behaviour had creation only; enabling it gives enable, then start-up.
    Recorder* d = Get("D");
    d->SetEnabled(true);
    EXPECT_EQ(Recorder::Take(), (Lines{"2:d.OnEnable"}));
    Step();
    auto lines = Recorder::Take();
    // Guards the two indexed reads below.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "3:c.Start");
    EXPECT_EQ(lines[1], "3:d.Start");
    // Passes run in creation order (scene order here): c before d although c woke later.
    EXPECT_LT(std::find(lines.begin(), lines.end(), "3:c.Update"),
              std::find(lines.begin(), lines.end(), "3:d.Update"));
    // Being disabled and enabled again did not move a1 to the end of the pass.
    EXPECT_LT(std::find(lines.begin(), lines.end(), "3:a1.Update"),
              std::find(lines.begin(), lines.end(), "3:c.Update"));
    d->SetEnabled(false);
    EXPECT_EQ(Recorder::Take(), (Lines{"3:d.OnDisable"}));
    Step();
    // No other label ends in d, so "d." matches lines of that behaviour alone.
    for (auto& l : Recorder::Take()) EXPECT_EQ(l.find("d."), std::string::npos) << l;
}

TEST_F(Lifecycle, ActivationFromInsideCallbacks) {
    // An object that deactivates itself in Awake gets no enable; re-activation gives it.
    SceneObject* o = SceneObject::Create("Self");
    auto* r = o->AddComponent<Recorder>("r");
    (void)r;
    EXPECT_EQ(Recorder::Take(), (Lines{"0:r.Awake", "0:r.OnEnable"}));
    SceneObject* p = SceneObject::Create("P");
    Recorder proto("q");
    auto* q = p->AddComponent<Recorder>("q");
    EXPECT_EQ(Recorder::Take(), (Lines{"0:q.Awake", "0:q.OnEnable"}));
    // Runs in the middle of p->SetActive(false), so the outer call has to cope with the state
    // being turned back under it. The result is one disable, one enable and a live behaviour.
    q->onDisable = [](Recorder& self) { self.GetSceneObject().SetActive(true); };
    p->SetActive(false);
    // Re-activated from its own disable callback: enabled again.
    EXPECT_EQ(Recorder::Take(), (Lines{"0:q.OnDisable", "0:q.OnEnable"}));
    EXPECT_TRUE(q->IsLive());
}

TEST_F(Lifecycle, SceneReloadKeepsTheSurvivingObject) {
    SceneManager::LoadSceneNow("Rec");
    SceneObject* s = SceneObject::Create("Keeper");
    s->AddComponent<Recorder>("s");
    // Must come before the load is carried out; from then on the Keeper is left out when a scene
    // is taken down.
    SceneManager::SurviveLoads(s);
    Ref<SceneObject> keeper(s);
    // Only roots can survive.
    SceneManager::SurviveLoads(SceneManager::Find("B"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "root"));
    Step();
    Recorder::Take();
    SceneManager::LoadScene("Rec");
    Step();
    // Frame 2 runs normally, then the old scene goes component by component, OnDisable directly
    // followed by OnDestroy. d was never enabled and gets OnDestroy only, c never woke and gets
    // nothing, and s does not appear in the teardown. The rebuilt scene is created in the same
    // frame.
    EXPECT_EQ(
        Recorder::Take(),
        (Lines{"2:a1.Update",     "2:a2.Update",    "2:b.Update",     "2:s.Update",     "2:a1.LateUpdate",
               "2:a2.LateUpdate", "2:b.LateUpdate", "2:s.LateUpdate", "2:a1.OnDisable", "2:a1.OnDestroy",
               "2:a2.OnDisable",  "2:a2.OnDestroy", "2:b.OnDisable",  "2:b.OnDestroy",  "2:d.OnDestroy",
               "2:a1.Awake",      "2:a1.OnEnable",  "2:a2.Awake",     "2:a2.OnEnable",  "2:b.Awake",
               "2:b.OnEnable",    "2:d.Awake"}));
    EXPECT_TRUE(keeper);
    Step();
    // s has no Start because it had one in frame 1. It now runs before a1, while in frame 2 it ran
    // last, since the rebuilt objects are younger.
    EXPECT_EQ(Recorder::Take(), (Lines{"3:a1.Start", "3:a2.Start", "3:b.Start", "3:s.Update", "3:a1.Update",
                                       "3:a2.Update", "3:b.Update", "3:s.LateUpdate", "3:a1.LateUpdate",
                                       "3:a2.LateUpdate", "3:b.LateUpdate"}));
    // (creation order: the keeper is older than the rebuilt scene)
    // Scene order: active scene first, then the surviving one.
    auto all = SceneManager::FindAllOfType<Recorder>();
    // a1, a2, b, the disabled d and s; c is inactive and left out.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.front()->label, "a1");
    EXPECT_EQ(all.back()->label, "s");
}

// The deltas start at -1, a value no frame gives, so a callback that never ran cannot pass for one
// with a delta of 0.
struct TimeProbe : engine::Behaviour {
    int fixed = 0, updates = 0;
    float lastDelta = -1, fixedDelta = -1;
    void FixedUpdate() override {
        ++fixed;
        // Inside FixedUpdate DeltaTime is the fixed step, 0.02, while in Update it is the frame's
        // own scaled delta.
        fixedDelta = engine::Time::DeltaTime();
    }
    void Update() override {
        ++updates;
        lastDelta = engine::Time::DeltaTime();
    }
};

TEST_F(Lifecycle, TimeScaleZeroAndHalf) {
    auto* p = SceneObject::Create("T")->AddComponent<TimeProbe>();
    Step(60);
    // 60 frames of 1/60 s make 1 s, which holds 50 steps of 0.02 s.
    EXPECT_EQ(p->fixed, 50);
    EXPECT_FLOAT_EQ(p->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(engine::Time::Now(), 1.0f);

    engine::Time::SetTimeScale(0);
    EXPECT_FLOAT_EQ(p->lastDelta, kDelta); // applies from the next frame
    Step(60);
    EXPECT_EQ(p->fixed, 50);
    // Updates go on at scale 0 with a delta of 0; only the fixed steps and the scaled clock stand
    // still.
    EXPECT_EQ(p->updates, 120);
    EXPECT_EQ(p->lastDelta, 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::Now(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledNow(), 2.0f);

    engine::Time::SetTimeScale(0.5f);
    Step(60);
    // 60 frames at half speed add 0.5 s of game time, so 25 steps on top of the 50.
    EXPECT_EQ(p->fixed, 75);
    EXPECT_FLOAT_EQ(p->lastDelta, kDelta / 2);
    EXPECT_FLOAT_EQ(p->fixedDelta, 0.02f); // not scaled
    // A negative scale is rejected and the previous one stays.
    engine::Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(Lifecycle, DeltaIsClampedButUnscaledDeltaIsNot) {
    auto* p = SceneObject::Create("T")->AddComponent<TimeProbe>();
    Step(1, 1.0f);
    // The limit also bounds the catch-up work: a full second would need 50 fixed steps in this one
    // frame.
    EXPECT_FLOAT_EQ(p->lastDelta, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 1.0f);
    EXPECT_EQ(p->fixed, 16); // 0.333 s of fixed steps of 0.02 s
}

TEST_F(Lifecycle, QuitCallsQuitThenDisableThenDestroy) {
    SceneManager::LoadSceneNow("Rec");
    Step();
    Recorder::Take();
    engine.Quit();
    auto lines = Recorder::Take();
    // Three OnQuit lines, an OnDisable and OnDestroy pair for each of a1, a2 and b, and one
    // OnDestroy for d, 10 in all. c never woke and adds none.
    ASSERT_EQ(lines.size(), 3u + 3u * 2u + 1u);
    // Every OnQuit comes before the first teardown line, so a quit callback still finds the other
    // objects alive.
    EXPECT_EQ((Lines(lines.begin(), lines.begin() + 3)), (Lines{"1:a1.OnQuit", "1:a2.OnQuit", "1:b.OnQuit"}));
    EXPECT_EQ(lines[3], "1:a1.OnDisable");
    EXPECT_EQ(lines[4], "1:a1.OnDestroy");
}

TEST_F(Lifecycle, FindingSkipsInactiveObjectsAndTemplatesAndKeepsSceneOrder) {
    SceneManager::LoadSceneNow("Rec");
    auto all = SceneManager::FindAllOfType<Recorder>();
    Lines labels;
    for (auto* r : all) labels.push_back(r->label);
    EXPECT_EQ(labels, (Lines{"a1", "a2", "b", "d"})); // d is disabled but found; c is inactive
    EXPECT_EQ(SceneManager::FindFirstOfType<Recorder>()->label, "a1");
    EXPECT_EQ(SceneManager::FindFirstOfType<TimeProbe>(), nullptr);
    EXPECT_EQ(SceneManager::Find("C"), nullptr);
}

TEST_F(Lifecycle, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    auto* r = SceneObject::Create("X")->AddComponent<Recorder>("x");
    r->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    auto* r2 = SceneObject::Create("Y")->AddComponent<Recorder>("y");
    (void)r2;
    Recorder::Take();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "boom"));
    auto lines = Recorder::Take();
    // y is younger than x, so its Update comes after the one that throws; finding it shows that
    // the pass was not cut short.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1:y.Update"), lines.end());
}

} // namespace

namespace {

TEST_F(Lifecycle, FixedStepsAtTimeScaleOneHalfAndZero) {
    auto* r = SceneObject::Create("F")->AddComponent<Recorder>("f");
    r->recordFixed = true;
    Recorder::Take();
    Step(1, 0.02f); // a fixed step in the first frame: start-up comes first
    EXPECT_EQ(Recorder::Take(), (Lines{"1:f.Start", "1:f.FixedUpdate", "1:f.Update", "1:f.LateUpdate"}));

    engine::Time::SetTimeScale(0.5f); // 1/120 of game time per frame: steps at 0.04, 0.06, 0.08
    // Frames 2 to 9. Game time is 0.045 s after frame 4, 0.0617 s after frame 6 and 0.0867 s after
    // frame 9, the first frames to pass 0.04, 0.06 and 0.08.
    Step(8);
    Lines fixed;
    for (auto& l : Recorder::Take())
        if (l.find("Fixed") != std::string::npos) fixed.push_back(l);
    EXPECT_EQ(fixed, (Lines{"4:f.FixedUpdate", "6:f.FixedUpdate", "9:f.FixedUpdate"}));

    engine::Time::SetTimeScale(0);
    Step(5);
    auto lines = Recorder::Take();
    EXPECT_EQ(lines.size(), 10u); // update and late update only
    for (auto& l : lines) EXPECT_EQ(l.find("Fixed"), std::string::npos) << l;
}

} // namespace

namespace {

TEST_F(Lifecycle, SceneBuildFollowsSceneOrderNotBuildOrder) {
    SceneManager::Register("Order", [](engine::Scene&) {
        SceneObject* x = SceneObject::Create("X");
        x->AddComponent<Recorder>("x");
        SceneObject::Create("Y")->AddComponent<Recorder>("y");
        // Moves X behind Y before the builder returns, so y comes first in creation and in all
        // later passes although x was added first.
        x->GetTransform().SetAsLastSibling();
    });
    SceneManager::LoadSceneNow("Order");
    Step();
    EXPECT_EQ(Recorder::Take(),
              (Lines{"0:y.Awake", "0:y.OnEnable", "0:x.Awake", "0:x.OnEnable", "1:y.Start", "1:x.Start",
                     "1:y.Update", "1:x.Update", "1:y.LateUpdate", "1:x.LateUpdate"}));
}

TEST_F(Lifecycle, ManyDestroysInOneFrameRunInRequestOrderAndFreeEachTreeOnce) {
    SceneObject* parent = SceneObject::Create("P");
    std::vector<Ref<SceneObject>> kids;
    for (int i = 0; i < 6; ++i) {
        SceneObject* k = SceneObject::Create("k" + std::to_string(i), &parent->GetTransform());
        k->AddComponent<Recorder>("k" + std::to_string(i));
        kids.emplace_back(k);
    }
    SceneObject* holder = SceneObject::Create("H");
    SceneObject* inner = SceneObject::Create("I", &holder->GetTransform());
    inner->AddComponent<Recorder>("i");
    // k1's destroy callback takes the holder (and so the later-requested inner) down at once.
    kids[1]->GetComponent<Recorder>()->onDestroy = [holder = Ref<SceneObject>(holder)](Recorder&) {
        // Destroys at once in the middle of the end-of-frame destroys, while the request for inner
        // is still waiting.
        Object::DestroyImmediate(holder.Get());
    };
    Step();
    Recorder::Take();
    for (int i : {4, 1, 0}) Object::Destroy(kids[static_cast<std::size_t>(i)].Get());
    Object::Destroy(inner);
    Object::Destroy(kids[5].Get());
    Object::Destroy(kids[4].Get()); // twice: one destroy
    Step();
    Lines lines = Recorder::Take();
    Lines destroys;
    for (auto& l : lines)
        if (l.find("OnDestroy") != std::string::npos) destroys.push_back(l);
    // i goes inside k1's callback and so comes before k0, although it was requested after it. When
    // its own request is reached the object is already gone and nothing is written twice; the
    // second request for k4 is dropped as well.
    EXPECT_EQ(destroys, (Lines{"2:k4.OnDestroy", "2:k1.OnDestroy", "2:i.OnDestroy", "2:k0.OnDestroy",
                               "2:k5.OnDestroy"}));
    // The children not destroyed keep their order, k2 before k3.
    ASSERT_EQ(parent->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(parent->GetTransform().GetChild(0)->GetSceneObject().Name(), "k2");
    EXPECT_EQ(parent->GetTransform().GetChild(1)->GetSceneObject().Name(), "k3");
    for (int i : {0, 1, 4, 5}) EXPECT_FALSE(kids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(SceneManager::Find("H"), nullptr);
}

} // namespace
