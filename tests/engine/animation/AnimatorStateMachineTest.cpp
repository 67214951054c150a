/*
 * These tests drive the state machine without a scene: a controller describes states, parameters
 * and transitions, Reset binds the machine to it, and repeated Evaluate calls advance time. The
 * first Evaluate after a Reset only enters the default state, so a transition needs a second call,
 * and many tests therefore evaluate twice. What happened in a frame is read from its event list,
 * often as a compact string, or from the current state. The last two tests check the controllers
 * themselves: rejected input, and clips replaced by name.
 */
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorOverrideController;
using engine::AnimatorStateMachine;
using Kind = engine::AnimatorStateMachine::EventKind;

namespace {

// The clip gets a length but no curves, since the length is what turns seconds into normalized
// time here.
std::shared_ptr<const AnimationClip> Clip(const char* name, float length) {
    return std::make_shared<AnimationClip>(name, length);
}

// Compact record of a frame's events: "+Idle@0 ~Run@0.5 -Jump@1".
std::string Trace(const AnimatorStateMachine& m) {
    // Events are joined in the order they were reported, so comparing the string checks their
    // order as well as their content.
    std::string out;
    for (const auto& e : m.Events()) {
        if (!out.empty()) out += ' ';
        out += e.kind == Kind::Enter ? '+' : e.kind == Kind::Update ? '~' : '-';
        out += std::string(e.info.name);
        char buf[32];
        // %g drops trailing zeros and rounds to six significant digits, which keeps small float
        // errors from accumulated steps out of the expected strings.
        std::snprintf(buf, sizeof buf, "@%g", e.info.normalizedTime);
        out += buf;
    }
    return out;
}

// Idle (1 s loop) -> Run on speed > 0.1, Run -> Idle on speed < 0.1, Idle -> Jump on the trigger,
// Jump (0.5 s, once) -> Idle at its end; any state -> Die on "die".
struct Graph {
    AnimatorController c;
    int idle, run, jump, die;
    Graph() {
        c.AddFloat("speed", 0.0f);
        c.AddBool("spin", false);
        c.AddTrigger("jump");
        c.AddTrigger("die");
        idle = c.AddState("Idle", Clip("idle", 1.0f));
        run = c.AddState("Run", Clip("run", 0.5f));
        jump = c.AddState("Jump", Clip("jump", 0.5f), 1.0f, false);
        die = c.AddState("Die", Clip("die", 1.0f), 1.0f, false);
        c.AddTransition(idle, run).WhenGreater("speed", 0.1f);
        c.AddTransition(run, idle).WhenLess("speed", 0.1f);
        c.AddTransition(idle, jump).When("jump");
        c.AddTransition(jump, idle).ExitTime(1.0f);
        c.AddAnyStateTransition(die).When("die");
    }
    // The state machine addresses parameters by index, so names are looked up in the controller
    // first.
    int P(const char* name) const { return c.FindParameter(name); }
};

} // namespace

TEST(AnimatorStateMachine, EnterAtZeroThenUpdatesWithAdvancingTimeThenExitOnLastFrame) {
    Graph g;
    AnimatorStateMachine m;
    m.Reset(&g.c);
    m.Evaluate(0.25f);
    // The step passed to the entering call is not added to the state's time: Idle is at 0 here and
    // reaches 0.25 only with the next call.
    EXPECT_EQ(Trace(m), "+Idle@0");
    m.Evaluate(0.25f);
    EXPECT_EQ(Trace(m), "~Idle@0.25");
    m.Evaluate(1.0f); // integer part counts loops
    EXPECT_EQ(Trace(m), "~Idle@1.25");
    m.SetValue(g.P("jump"), 1.0f);
    m.Evaluate(0.25f);
    // Idle is advanced before it is left, 1.25 + 0.25 = 1.5, and Jump starts at 0 in the same
    // frame without taking a share of the step.
    EXPECT_EQ(Trace(m), "-Idle@1.5 +Jump@0");
    m.Evaluate(0.25f);
    // Normalized time is measured in clip lengths: 0.25 s of a 0.5 s clip is 0.5.
    EXPECT_EQ(Trace(m), "~Jump@0.5");
    m.Evaluate(0.25f); // reaches exit time 1 on this frame
    EXPECT_EQ(Trace(m), "-Jump@1 +Idle@0");
    EXPECT_EQ(m.CurrentInfo().name, "Idle");
}

TEST(AnimatorStateMachine, TriggerStaysSetUntilATransitionConsumesIt) {
    Graph g;
    AnimatorStateMachine m;
    m.Reset(&g.c);
    m.SetValue(g.P("speed"), 1.0f);
    // The first call enters Idle and the second takes the transition to Run.
    m.Evaluate(0.1f);
    m.Evaluate(0.1f);
    ASSERT_TRUE(m.CurrentInfo().IsName("Run"));
    // Run has no transition on "jump": the trigger waits.
    m.SetValue(g.P("jump"), 1.0f);
    for (int i = 0; i < 5; ++i) m.Evaluate(0.1f);
    EXPECT_EQ(m.Value(g.P("jump")), 1.0f);
    m.SetValue(g.P("speed"), 0.0f);
    m.Evaluate(0.1f); // Run -> Idle
    // One evaluation takes one transition here. Idle would accept the trigger, but it has only
    // just been entered, so the trigger is still set.
    EXPECT_EQ(m.Value(g.P("jump")), 1.0f);
    m.Evaluate(0.1f); // Idle -> Jump consumes it
    EXPECT_TRUE(m.CurrentInfo().IsName("Jump"));
    EXPECT_EQ(m.Value(g.P("jump")), 0.0f);
    // Consumed, so it cannot fire again when Jump returns to Idle.
    for (int i = 0; i < 8; ++i) m.Evaluate(0.1f);
    // Eight steps of 0.1 s outlast Jump's 0.5 s and leave Idle some evaluations in which a trigger
    // that was still set would start Jump again.
    EXPECT_TRUE(m.CurrentInfo().IsName("Idle"));
}

TEST(AnimatorStateMachine, ConditionsCompareBoolsAndFloatsStrictly) {
    struct Case {
        const char* what;
        float speed;
        bool spin;
        const char* expected;
    };
    // Idle -> Spin when spin is true and speed > 0.5; Idle -> Slow when spin is false and speed < 0.2.
    const Case cases[] = {
        {"both hold", 0.6f, true, "Spin"},          {"at the threshold", 0.5f, true, "Idle"},
        {"bool false", 0.9f, false, "Idle"},        {"less holds", 0.1f, false, "Slow"},
        {"less at threshold", 0.2f, false, "Idle"}, {"less with bool true", 0.1f, true, "Idle"},
    };
    // The conditions chained on a transition must hold together, and a value equal to the
    // threshold satisfies neither comparison. Each row gets its own controller and machine, so no
    // state carries over.
    for (const Case& k : cases) {
        AnimatorController c;
        c.AddFloat("speed", 0.3f);
        c.AddBool("spin");
        int idle = c.AddState("Idle", nullptr);
        int spin = c.AddState("Spin", nullptr);
        int slow = c.AddState("Slow", nullptr);
        c.AddTransition(idle, spin).WhenBool("spin", true).WhenGreater("speed", 0.5f);
        c.AddTransition(idle, slow).WhenBool("spin", false).WhenLess("speed", 0.2f);
        AnimatorStateMachine m;
        m.Reset(&c);
        m.SetValue(c.FindParameter("speed"), k.speed);
        // Bools are stored as floats, with 1 for true and 0 for false.
        m.SetValue(c.FindParameter("spin"), k.spin ? 1.0f : 0.0f);
        m.Evaluate(0.1f);
        // The first call only enters Idle; this one tests the transitions. Spin and Slow have no
        // way out, so the result stays put.
        m.Evaluate(0.1f);
        EXPECT_EQ(m.CurrentInfo().name, k.expected) << k.what;
    }
}

TEST(AnimatorStateMachine, ExitTimeOnLoopsFiresEveryLoopEvenWhenAStepJumpsOverIt) {
    AnimatorController c;
    c.AddBool("go");
    int a = c.AddState("A", Clip("a", 1.0f));
    int b = c.AddState("B", Clip("b", 1.0f));
    c.AddTransition(a, b).When("go").ExitTime(0.9f);
    AnimatorStateMachine m;
    m.Reset(&c);
    m.Evaluate(0.0f);
    // This is a bool, not a trigger, so it stays set through the evaluations below until the exit
    // time is reached.
    m.SetValue(c.FindParameter("go"), 1.0f);
    m.Evaluate(0.5f);
    EXPECT_TRUE(m.CurrentInfo().IsName("A")) << "before the exit time the condition alone is not enough";
    m.Evaluate(0.3f); // 0.8
    EXPECT_TRUE(m.CurrentInfo().IsName("A"));
    // The step from 0.8 to 1.1 passes 0.9, although the fraction afterwards is only 0.1. Comparing
    // the current fraction alone would miss this exit.
    m.Evaluate(0.3f); // 1.1: jumped over 0.9
    EXPECT_TRUE(m.CurrentInfo().IsName("B"));

    // Without the bool the exit time passes by; once set, the next loop's 0.9 takes it.
    m.Reset(&c);
    m.Evaluate(0.0f);
    // The exit time is passed while the bool is false again after the Reset. That crossing is not
    // remembered, so setting the bool afterwards has to wait for the next loop.
    m.Evaluate(0.95f);
    EXPECT_TRUE(m.CurrentInfo().IsName("A"));
    m.SetValue(c.FindParameter("go"), 1.0f);
    m.Evaluate(0.1f); // 1.05: wrapped, fraction 0.05 < 0.9
    EXPECT_TRUE(m.CurrentInfo().IsName("A"));
    m.Evaluate(0.85f); // 1.9
    EXPECT_TRUE(m.CurrentInfo().IsName("B"));
}

TEST(AnimatorStateMachine, CrossFadeRunsBothStatesThenExitsTheOldOne) {
    AnimatorController c;
    c.AddTrigger("go");
    int a = c.AddState("A", Clip("a", 1.0f));
    int b = c.AddState("B", Clip("b", 2.0f));
    c.AddTransition(a, b).When("go").Duration(0.5f);
    AnimatorStateMachine m;
    m.Reset(&c);
    m.Evaluate(0.0f);
    // Index 0 is the first parameter added, here the only one.
    m.SetValue(0, 1.0f);
    m.Evaluate(0.25f);
    // On the frame the fade begins, A keeps advancing and B enters at 0 with weight 0, so the pose
    // does not jump.
    EXPECT_EQ(Trace(m), "~A@0.25 +B@0");
    EXPECT_TRUE(m.IsInTransition());
    EXPECT_FLOAT_EQ(m.TransitionWeight(), 0.0f);
    m.Evaluate(0.25f);
    // The same 0.25 s is a quarter of A's 1 s clip but an eighth of B's 2 s clip. The weight is
    // elapsed time over duration, 0.25 / 0.5 = 0.5.
    EXPECT_EQ(Trace(m), "~A@0.5 ~B@0.125");
    EXPECT_FLOAT_EQ(m.TransitionWeight(), 0.5f);
    EXPECT_EQ(m.NextInfo().name, "B");
    m.Evaluate(0.25f); // 0.5 s after the fade began
    // A is advanced once more before it exits. B gets an update and no second enter, as it was
    // entered when the fade began.
    EXPECT_EQ(Trace(m), "-A@0.75 ~B@0.25");
    EXPECT_FALSE(m.IsInTransition());
    EXPECT_EQ(m.CurrentInfo().name, "B");
    // The weight falls back to 0 once B is the current state, so 1 is not what marks a finished
    // fade.
    EXPECT_FLOAT_EQ(m.TransitionWeight(), 0.0f);
}

TEST(AnimatorStateMachine, AnyStateTransitionsComeFirstAndDoNotRestartTheirOwnTarget) {
    Graph g;
    AnimatorStateMachine m;
    m.Reset(&g.c);
    m.Evaluate(0.1f);
    m.SetValue(g.P("jump"), 1.0f);
    m.SetValue(g.P("die"), 1.0f);
    m.Evaluate(0.1f);
    // Both triggers are set and Idle has its own transition on "jump", yet the any-state
    // transition wins.
    EXPECT_EQ(Trace(m), "-Idle@0.1 +Die@0");
    EXPECT_EQ(m.Value(g.P("jump")), 1.0f) << "only the taken transition consumes";
    m.SetValue(g.P("die"), 1.0f);
    m.Evaluate(0.1f);
    EXPECT_EQ(Trace(m), "~Die@0.1");
    EXPECT_EQ(m.Value(g.P("die")), 1.0f) << "no transition to itself, so the trigger waits";

    AnimatorController c;
    c.AddTrigger("hit");
    c.AddState("Idle", nullptr);
    int hit = c.AddState("Hit", nullptr);
    c.AddAnyStateTransition(hit).When("hit").CanTransitionToSelf();
    // The same machine is bound to a second controller, which drops the state and values of the
    // first.
    m.Reset(&c);
    m.SetValue(0, 1.0f);
    m.Evaluate(0.1f);
    // The call before this one entered Idle, and this one moves to Hit and consumes the trigger,
    // so it must be set again to test the self transition.
    m.Evaluate(0.1f);
    m.SetValue(0, 1.0f);
    m.Evaluate(0.1f);
    // With no clip, 0.1 s counts as 0.1 of normalized time, as if the state were one second long.
    EXPECT_EQ(Trace(m), "-Hit@0.1 +Hit@0");
}

TEST(AnimatorStateMachine, PlayAppliesAtTheNextEvaluation) {
    Graph g;
    AnimatorStateMachine m;
    m.Reset(&g.c);
    m.Evaluate(0.1f);
    m.Play(g.die);
    EXPECT_TRUE(m.CurrentInfo().IsName("Idle"));
    m.Evaluate(0.1f);
    // A pending Play is applied before time advances, so Idle exits at 0 and not at 0.1.
    EXPECT_EQ(Trace(m), "-Idle@0 +Die@0");
    m.Evaluate(0.2f);
    m.Play(g.die); // already playing: carries on
    m.Evaluate(0.2f);
    // Without an explicit time the Play is ignored for the running state: 0.2 + 0.2 = 0.4, with no
    // exit or enter.
    EXPECT_EQ(Trace(m), "~Die@0.4");
    m.Play(g.die, 0.0f); // an explicit time restarts
    m.Evaluate(0.2f);
    EXPECT_EQ(Trace(m), "-Die@0.4 +Die@0");

    // Play during a cross-fade ends both states.
    AnimatorController c;
    c.AddTrigger("go");
    int a = c.AddState("A", nullptr);
    int b = c.AddState("B", nullptr);
    c.AddTransition(a, b).When("go").Duration(1.0f);
    m.Reset(&c);
    m.Evaluate(0.1f);
    m.SetValue(0, 1.0f);
    m.Evaluate(0.1f);
    m.Play(a);
    m.Evaluate(0.1f);
    // During the fade A is still the current state, yet Play(a) restarts it. The incoming B exits
    // first, then A at the time it had reached, and then A enters afresh.
    EXPECT_EQ(Trace(m), "-B@0 -A@0.1 +A@0");
    EXPECT_FALSE(m.IsInTransition());
}

TEST(AnimatorStateMachine, ResetRestoresDefaultStateAndParameterValues) {
    AnimatorController c;
    c.AddFloat("speed", 0.5f);
    c.AddBool("spin", true);
    c.AddTrigger("jump");
    int a = c.AddState("A", nullptr);
    int b = c.AddState("B", nullptr);
    c.SetDefaultState(b);
    c.AddTransition(b, a).When("jump");
    AnimatorStateMachine m;
    m.Reset(&c);
    EXPECT_EQ(m.CurrentInfo().name, "B");
    // Indices follow the order of the Add calls: 0 is speed, 1 is spin and 2 is jump.
    m.SetValue(0, 3.0f);
    m.SetValue(1, 0.0f);
    m.SetValue(2, 1.0f);
    m.Evaluate(0.1f);
    m.Evaluate(0.1f);
    ASSERT_EQ(m.CurrentInfo().name, "A");
    // Resetting with the controller already in use still restores everything.
    m.Reset(&c);
    EXPECT_EQ(m.CurrentInfo().name, "B");
    EXPECT_FLOAT_EQ(m.CurrentInfo().normalizedTime, 0.0f);
    EXPECT_EQ(m.Value(0), 0.5f);
    EXPECT_EQ(m.Value(1), 1.0f);
    EXPECT_EQ(m.Value(2), 0.0f);
    m.Evaluate(0.1f);
    // Reset makes B current at once, but its enter event is reported only by the next evaluation.
    EXPECT_EQ(Trace(m), "+B@0");
}

TEST(AnimatorStateMachine, TransitionsWithoutConditionsOrExitTimeNeverFire) {
    AnimatorController c;
    int a = c.AddState("A", nullptr);
    int b = c.AddState("B", nullptr);
    c.AddTransition(a, b);
    AnimatorStateMachine m;
    m.Reset(&c);
    // One call enters A and two more could take the transition. An empty condition list must not
    // count as satisfied.
    for (int i = 0; i < 3; ++i) m.Evaluate(0.5f);
    EXPECT_EQ(m.CurrentInfo().name, "A");
}

TEST(AnimatorController, RejectsAuthoringMistakes) {
    AnimatorController c;
    c.AddFloat("speed");
    c.AddBool("spin");
    c.AddTrigger("jump");
    int a = c.AddState("A", nullptr);
    EXPECT_THROW(c.AddFloat("speed"), std::invalid_argument);
    EXPECT_THROW(c.AddState("A", nullptr), std::invalid_argument);
    // Only state 0 exists at this point, so 7 is out of range, as is the -1 below.
    EXPECT_THROW(c.AddTransition(a, 7), std::invalid_argument);
    EXPECT_THROW(c.AddTransition(-1, a), std::invalid_argument);
    // A transition from a state to itself is accepted, so the exceptions here and below come from
    // the conditions: an unknown name, or a parameter of the wrong type for that test.
    EXPECT_THROW(c.AddTransition(a, a).When("nope"), std::invalid_argument);
    EXPECT_THROW(c.AddTransition(a, a).When("speed"), std::invalid_argument);
    EXPECT_THROW(c.AddTransition(a, a).WhenGreater("spin", 0.0f), std::invalid_argument);
    EXPECT_THROW(c.AddTransition(a, a).WhenBool("jump", false), std::invalid_argument);
}

TEST(AnimatorOverrideController, KeepsTheGraphAndReplacesClipsByName) {
    auto base = std::make_shared<Graph>();
    // This aliasing pointer refers to the controller inside the Graph but shares ownership of the
    // whole Graph, so neither can go away while the override controller holds it.
    std::shared_ptr<const AnimatorController> baseController(base, &base->c);
    AnimatorOverrideController sword(baseController);
    auto swordRun = Clip("sword run", 2.0f);
    // The key is the name of the clip in the base graph, "run", not the name of the state, "Run".
    sword.Override("run", swordRun);
    sword.Override("jump", Clip("sword jump", 3.0f));
    sword.Override("jump", nullptr); // taken back

    EXPECT_EQ(&sword.Graph(), baseController.get());
    EXPECT_EQ(sword.Clip(base->run), swordRun.get());
    EXPECT_EQ(sword.Clip(base->jump)->Name(), "jump");
    EXPECT_EQ(sword.Clip(base->idle)->Name(), "idle");

    // Same transitions, the replaced clip's length.
    AnimatorStateMachine m;
    m.Reset(&sword);
    m.SetValue(base->P("speed"), 1.0f);
    // The first zero-length step enters Idle and the second moves to Run, so the full second after
    // them goes to Run: 1 s of a 2 s clip is 0.5. The base clip of 0.5 s would have given 2.
    m.Evaluate(0.0f);
    m.Evaluate(0.0f);
    m.Evaluate(1.0f);
    EXPECT_EQ(m.CurrentInfo().name, "Run");
    EXPECT_FLOAT_EQ(m.CurrentInfo().normalizedTime, 0.5f);
}
