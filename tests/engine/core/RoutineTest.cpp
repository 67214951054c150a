/*
 * Checks when coroutine routines resume, what stops them and how calls delayed by name behave.
 * Runner's routines write lines stamped with the frame number into one global list, and the tests
 * step the engine and compare what Take returns, so an expected line fixes both the order and the
 * frame. Frames last 1/60 s and the fixture has already run frame 1. Guard counts the coroutine
 * frames still alive, which shows that a stopped routine was really destroyed and not just left
 * waiting.
 */
#include "engine/core/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using engine::FixedStep;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Seconds;
using Lines = std::vector<std::string>;

namespace {

// Global, so lines outlive a test; the fixture empties the list before each one.
Lines g_lines;
// Puts the frame number in front: Note("a") during frame 2 stores "2:a".
void Note(const std::string& s) {
    g_lines.push_back(std::to_string(engine::Time::FrameCount()) + ":" + s);
}
// Returns the lines so far and leaves the list empty, so each check sees only what came after the
// last Take.
Lines Take() {
    return std::exchange(g_lines, {});
}

// Counts live coroutine frames: a killed routine must destroy its locals.
struct Guard {
    // Shared by all tests in the process: a leaked routine in one would upset the counts of the
    // next.
    static inline int alive = 0;
    Guard() { ++alive; }
    // A copy would be counted down when destroyed without having been counted up.
    Guard(const Guard&) = delete;
    ~Guard() { --alive; }
};

// Holds one small routine per kind of wait. A body runs inside StartRoutine up to its first wait,
// so what it notes before that carries the frame of the call.
struct Runner : engine::Behaviour {
    // Set by the test from what StartRoutine returns; StopsItself reads it only after its first
    // wait, when the assignment has been made.
    RoutineHandle self;

    // The tag is taken by value, so the coroutine keeps its own copy across the wait.
    Routine WaitSeconds(std::string tag, float s) {
        Guard g;
        Note(tag + ".begin");
        co_await Seconds{s};
        Note(tag + ".end");
    }
    // Waits before each note: with n = 2, started in frame 1, it notes in frames 2 and 3.
    Routine WaitFrames(std::string tag, int n) {
        Guard g;
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            Note(tag);
        }
    }
    Routine Outer() {
        Note("outer.begin");
        // Awaiting a Routine itself makes it a nested child that is stopped together with this
        // one.
        co_await WaitSeconds("inner", 0.1f);
        Note("outer.end");
    }
    Routine StopsItself() {
        Guard g;
        Note("stop.begin");
        co_await NextFrame{};
        // Only marks the routine as stopped; the body goes on to the next co_await, and there it
        // ends.
        StopRoutine(self);
        Note("stop.still running until it suspends");
        co_await NextFrame{};
        Note("stop.never");
    }
    Routine Fixed() {
        co_await FixedStep{};
        Note(engine::Time::InFixedStep() ? "fixed.in step" : "fixed.outside");
    }
    Routine Real(float s) {
        co_await RealSeconds{s};
        Note("real.end");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine Immediate() {
        Note("immediate");
        co_return;
    }
    Routine AwaitsImmediate() {
        co_await Immediate();
        Note("after immediate");
    }
    // Takes a handle, not a Routine: it waits for a routine that somebody else started and does
    // not own it.
    Routine Join(RoutineHandle other) {
        co_await other;
        Note("joined");
    }
    void Grab() { Note("Grab"); }
    void Tick() { Note("Tick"); }
};

class Routines : public support::EngineFixture {
protected:
    Routines() {
        // Throws away lines left behind by an earlier test.
        Take();
        obj = SceneObject::Create("R");
        r = obj->AddComponent<Runner>();
        // Invoke finds methods by these names; a name not registered, like "Missing" below, is
        // logged as an error.
        r->RegisterMethod("Grab", &Runner::Grab);
        r->RegisterMethod("Tick", &Runner::Tick);
        Step(); // frame 1 done; routines below start "in frame 1"
    }
    SceneObject* obj = nullptr;
    Runner* r = nullptr;
};

TEST_F(Routines, SecondsZeroResumesNextFrameAndHalfASecondAfterThirtyFrames) {
    r->StartRoutine(r->WaitSeconds("zero", 0));
    r->StartRoutine(r->WaitSeconds("half", 0.5f));
    EXPECT_EQ(Take(), (Lines{"1:zero.begin", "1:half.begin"})); // the body runs inside the call
    Step(1);
    EXPECT_EQ(Take(), (Lines{"2:zero.end"}));
    // Frames 3 to 30: half a second is 30 frames, so a routine begun in frame 1 is due in frame 31
    // and not before.
    Step(28);
    EXPECT_TRUE(Take().empty());
    Step(1);
    EXPECT_EQ(Take(), (Lines{"31:half.end"}));
    EXPECT_EQ(Guard::alive, 0);
    EXPECT_EQ(r->RunningRoutineCount(), 0u);
}

TEST_F(Routines, NextFrameAndTiesResumeInStartOrder) {
    r->StartRoutine(r->WaitFrames("a", 2));
    r->StartRoutine(r->WaitFrames("b", 2));
    Step(3);
    EXPECT_EQ(Take(), (Lines{"2:a", "2:b", "3:a", "3:b"}));
}

TEST_F(Routines, NestedRoutineResumesTheOuterWhenItEnds) {
    RoutineHandle h = r->StartRoutine(r->Outer());
    EXPECT_EQ(Take(), (Lines{"1:outer.begin", "1:inner.begin"}));
    // Stops at frame 6, one short: the inner wait of 0.1 s is six frames from frame 1.
    Step(5);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(h.IsRunning());
    Step(1);
    // Both lines carry frame 7, as the outer goes on in the frame its child ends.
    EXPECT_EQ(Take(), (Lines{"7:inner.end", "7:outer.end"}));
    EXPECT_FALSE(h.IsRunning());
    // A child that finishes at once does not suspend the parent.
    r->StartRoutine(r->AwaitsImmediate());
    EXPECT_EQ(Take(), (Lines{"7:immediate", "7:after immediate"}));
}

TEST_F(Routines, AwaitingARoutineOfAnotherBehaviour) {
    auto* other = SceneObject::Create("O")->AddComponent<Runner>();
    RoutineHandle done = other->StartRoutine(other->WaitFrames("o", 2));
    r->StartRoutine(r->Join(done));
    Step(2);
    EXPECT_EQ(Take(), (Lines{"2:o", "3:o", "3:joined"})); // at once when it ends
    // When the awaited routine dies with its owner, the waiter goes on in the next routine pass.
    RoutineHandle endless = other->StartRoutine(other->WaitFrames("e", 1000));
    r->StartRoutine(r->Join(endless));
    engine::Object::Destroy(&other->GetSceneObject());
    Step(2);
    // Destroyed in frame 3, the owner still lives through frame 4 and its routine notes once more;
    // the waiter wakes in frame 5.
    EXPECT_EQ(Take(), (Lines{"4:e", "5:joined"}));
}

TEST_F(Routines, StopByHandleStopAllAndStopWhileRunning) {
    RoutineHandle h = r->StartRoutine(r->WaitFrames("x", 100));
    r->StartRoutine(r->WaitFrames("y", 100));
    Step();
    r->StopRoutine(h);
    // The handle reads as stopped at once, without a Step.
    EXPECT_FALSE(h.IsRunning());
    Step();
    EXPECT_EQ(Take(), (Lines{"2:x", "2:y", "3:y"}));
    r->StopAllRoutines();
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Guard::alive, 0);

    // The body has already run to its first wait when the handle is stored, and resumes in the
    // next frame, so self is valid by then.
    r->self = r->StartRoutine(r->StopsItself());
    Step();
    EXPECT_EQ(Take(), (Lines{"4:stop.begin", "5:stop.still running until it suspends"}));
    EXPECT_FALSE(r->self.IsRunning());
    Step(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Guard::alive, 0);
}

TEST_F(Routines, DeactivationKillsForGoodDisablingDoesNot) {
    r->StartRoutine(r->WaitFrames("w", 100));
    r->SetEnabled(false);
    Step();
    // A disabled behaviour still has its routines resumed.
    EXPECT_EQ(Take(), (Lines{"2:w"}));
    r->SetEnabled(true);
    obj->SetActive(false);
    // Deactivation destroys the coroutine frames inside SetActive, before any Step; activating
    // again does not bring them back.
    EXPECT_EQ(Guard::alive, 0);
    obj->SetActive(true);
    Step(2);
    EXPECT_TRUE(Take().empty());
    // Starting on an inactive object logs an error and does nothing.
    obj->SetActive(false);
    RoutineHandle h = r->StartRoutine(r->WaitFrames("never", 1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not active"));
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, DestroyingTheOwnerKillsItsRoutines) {
    RoutineHandle h = r->StartRoutine(r->Outer());
    engine::Object::Destroy(obj);
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Guard::alive, 0);
    // Goes past frame 7, where the inner wait would have ended.
    Step(10);
    EXPECT_EQ(Take(), (Lines{"1:outer.begin", "1:inner.begin"}));
}

TEST_F(Routines, TimeScaleZeroFixedStepRealSecondsAndErrors) {
    engine::Time::SetTimeScale(0);
    r->StartRoutine(r->WaitSeconds("scaled", 0.1f));
    r->StartRoutine(r->WaitFrames("frame", 1));
    r->StartRoutine(r->Real(0.1f));
    Step(10);
    // With game time standing still the scaled wait stays pending, while NextFrame counts frames
    // and RealSeconds ignores the scale: 0.1 s is six frames, so frame 7.
    EXPECT_EQ(Take(), (Lines{"1:scaled.begin", "2:frame", "7:real.end"}));
    engine::Time::SetTimeScale(1);
    r->StartRoutine(r->Fixed());
    Step(7); // frame 12 has game time 2/60 (ten frames ran at scale 0): the first fixed step
    auto lines = Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "12:fixed.in step");
    EXPECT_EQ(lines[1], "17:scaled.end"); // 0.1 s of scaled time after it began (time 1/60 then)

    r->StartRoutine(r->Throws());
    // The exception is raised on resuming in the first of these frames; it is logged, does not
    // leave Step, and the routine is dropped.
    Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "routine failed"));
    EXPECT_EQ(r->RunningRoutineCount(), 0u);
}

TEST_F(Routines, DelayedCallsByName) {
    r->Invoke("Grab", 0.3f); // started at time 1/60: due at frame 19
    r->Invoke("Tick", 0.3f);
    r->CancelInvoke("Tick");
    EXPECT_TRUE(r->IsInvoking("Grab"));
    // Cancelling by name leaves the calls to other methods waiting.
    EXPECT_FALSE(r->IsInvoking("Tick"));
    obj->SetActive(false); // not stopped by deactivation
    Step(17);
    EXPECT_TRUE(Take().empty());
    Step(1);
    EXPECT_EQ(Take(), (Lines{"19:Grab"}));
    EXPECT_FALSE(r->IsInvoking());
    obj->SetActive(true);

    r->InvokeRepeating("Tick", 0, 0.1f);
    Step(13);
    // A delay of 0 still waits for the next frame, 20. The repeats are counted from the time of
    // the call, 19/60, not from the first run: 19 + 6 = 25, then 31.
    EXPECT_EQ(Take(), (Lines{"20:Tick", "25:Tick", "31:Tick"}));
    r->CancelInvoke();
    // Covers frame 37, where the next Tick was due.
    Step(10);
    EXPECT_TRUE(Take().empty());

    r->Invoke("Missing", 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing"));
    r->Invoke("Grab", 0.1f);
    engine::Object::Destroy(r);
    // Unlike deactivation, destroying the behaviour drops its pending calls.
    Step(10);
    EXPECT_TRUE(Take().empty());
}

} // namespace

namespace {

// Its routine uses the object's own memory on each resume. The counter lives in the test, so it
// can still be read after the grower is freed, and must be set before the first resume.
struct Grower : engine::Behaviour {
    int* steps = nullptr;
    Routine Grow() {
        for (;;) {
            co_await NextFrame{};
            ++*steps; // uses `this`: must never run once the grower is gone
        }
    }
};

} // namespace

TEST_F(Routines, StoppingARoutineStopsTheRoutineItAwaits) {
    // By handle, by stopping all, and by destroying the owner: the nested wait ends with it.
    for (int how = 0; how < 3; ++how) {
        SceneObject* o = SceneObject::Create("outer");
        auto* runner = o->AddComponent<Runner>();
        RoutineHandle h = runner->StartRoutine(runner->Outer());
        // Outer holds no Guard, so the one alive belongs to the nested WaitSeconds.
        ASSERT_EQ(Guard::alive, 1) << how;
        if (how == 0) runner->StopRoutine(h);
        if (how == 1) runner->StopAllRoutines();
        if (how == 2) SceneObject::Destroy(o);
        // Far beyond the six frames of the inner wait, so a survivor would have noted an "end"
        // line.
        Step(40);
        EXPECT_EQ(Guard::alive, 0) << how;
        EXPECT_FALSE(h.IsRunning());
        Lines lines = Take();
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](auto& l) {
            return l.find("end") != std::string::npos;
        })) << how;
    }
    // Waiting on a handle is not ownership: the awaited routine goes on.
    RoutineHandle other = r->StartRoutine(r->WaitFrames("other", 2));
    RoutineHandle waiter = r->StartRoutine(r->Join(other));
    r->StopRoutine(waiter);
    Take();
    Step(2);
    // Two notes from "other"; a "joined" line from the stopped waiter would make three.
    EXPECT_EQ(Take().size(), 2u);
    EXPECT_FALSE(other.IsRunning());
}

TEST_F(Routines, AMemberRoutineRunByAnotherBehaviourDiesWithItsObject) {
    int steps = 0;
    SceneObject* b = SceneObject::Create("b");
    auto* grower = b->AddComponent<Grower>();
    grower->steps = &steps;
    // Started by r but a member of the grower: both the runner and the object the body belongs to
    // decide how long it may live.
    RoutineHandle h = r->StartRoutine(grower->Grow());
    Step(2);
    EXPECT_EQ(steps, 2);
    ASSERT_TRUE(h.IsRunning());
    SceneObject::Destroy(b);
    Step(3);
    EXPECT_EQ(steps, 3); // one more while it lives out the frame, none after (a use-after-free before)
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(r->RunningRoutineCount(), 0u);

    // Deactivating the grower's object stops it too; starting one for an inactive object is refused.
    SceneObject* c = SceneObject::Create("c");
    auto* g2 = c->AddComponent<Grower>();
    g2->steps = &steps;
    RoutineHandle h2 = r->StartRoutine(g2->Grow());
    c->SetActive(false);
    Step(2);
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_FALSE(r->StartRoutine(g2->Grow()).IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the routine is not started"));
    // The second grower was deactivated before its first resume, so it added nothing.
    EXPECT_EQ(steps, 3);
}

// What a routine may take: a member routine's own object and values; references and views would
// dangle after the first suspension and do not compile.
static_assert(engine::detail::FirstParameterIsSafe<Runner&>());
// Values are copied into the coroutine frame and live as long as it does.
static_assert(engine::detail::ParameterIsSafe<std::string>() && engine::detail::ParameterIsSafe<float>());
static_assert(!engine::detail::ParameterIsSafe<const std::string&>());
static_assert(!engine::detail::ParameterIsSafe<std::string&&>());
// Passed by value, yet it only points at characters owned by someone else.
static_assert(!engine::detail::ParameterIsSafe<std::string_view>());
static_assert(!engine::detail::FirstParameterIsSafe<const std::string&>());
// The first parameter may be a reference for the sake of a member routine's object, but not to
// just anything.
static_assert(!engine::detail::FirstParameterIsSafe<std::vector<int>&>());
