/*
 * These tests run the animator inside an engine, where Step advances whole frames and the
 * animation module evaluates animators between Update and LateUpdate. Parameters are set by name
 * on the animator, and results are read from its state info, from behaviour callbacks, or from the
 * transforms of a small rig with a Body and an Arm. They also cover what surrounds playback:
 * warnings for bad names, changes of controller, disabling, authored defaults and copied objects.
 * An animator's first Step enters the default state, so transitions are taken from the second on.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/AnimationRig.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::AnimationChannel;
using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorOverrideController;
using engine::AnimatorStateInfo;
using engine::Curve;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;
using support::AnimationRig;

namespace {

class AnimatorTest : public support::EngineFixture {
protected:
    // The engine brings the animation step itself.
    AnimatorTest() { EXPECT_NE(engine.GetModule<engine::AnimationModule>(), nullptr); }
    static float ArmAngle(const AnimationRig& rig) { return rig.arm->LocalEulerAngles().x; }
    static float BodyY(const AnimationRig& rig) { return rig.body->LocalPosition().y; }
};

// Writes "<kind> <state>@<time>" lines to a shared list and remembers what the animator passed.
struct Recorder : engine::StateBehaviour {
    // The pointer is copied along with the recorder, so the copies in several animators write to
    // one list, which must outlive them.
    std::vector<std::string>* lines = nullptr;
    Animator* enteredBy = nullptr;
    int layer = -1;
    void Add(const char* kind, const AnimatorStateInfo& info) {
        char buf[64];
        // The name is printed with an explicit length and so needs no terminating zero. Lines
        // longer than 63 characters would be cut.
        std::snprintf(buf, sizeof buf, "%s %.*s@%g", kind, static_cast<int>(info.name.size()),
                      info.name.data(), info.normalizedTime);
        lines->push_back(buf);
    }
    void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int layerIndex) override {
        enteredBy = &a;
        layer = layerIndex;
        Add("enter", info);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Add("update", info); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Add("exit", info); }
};

// Sets the jump trigger in its second Update and records the state seen in every LateUpdate.
struct FrameProbe : engine::Behaviour {
    Animator* animator = nullptr;
    std::vector<std::string>* seen = nullptr;
    int frame = 0;
    void Update() override {
        if (++frame == 2) animator->SetTrigger("jump");
    }
    // The name is copied into a string of its own, so the record does not depend on the animator's
    // later state.
    void LateUpdate() override { seen->emplace_back(animator->GetCurrentStateInfo().name); }
};

} // namespace

TEST_F(AnimatorTest, EvaluatesBetweenUpdateAndLateUpdateAndWritesThePose) {
    AnimationRig rig;
    std::vector<std::string> seen;
    auto* probe = rig.root->AddComponent<FrameProbe>();
    probe->animator = rig.animator;
    probe->seen = &seen;
    // Body starts at 7, so the 0 read after the first step can only have been written by the
    // animator.
    rig.body->SetLocalPosition({0, 7, 0});
    Step(1);
    EXPECT_EQ(BodyY(rig), 0.0f) << "Idle's pose is written in the first frame";
    Step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Jump"}))
        << "a trigger set in Update is taken the same frame";
    Step(1, 0.25f);
    EXPECT_NEAR(BodyY(rig), 1.0f, 1e-4f); // halfway up the jump
}

TEST_F(AnimatorTest, CrossFadeBlendsThePosesOfBothStates) {
    AnimationRig rig;
    Step(1, 0.25f); // Idle enters
    // Idle has already been entered, so the next step can take the transition to Run.
    rig.animator->SetFloat("speed", 1.0f);
    Step(1, 0.25f); // fade to Run begins: weight 0
    EXPECT_TRUE(rig.animator->IsInTransition());
    EXPECT_NEAR(BodyY(rig), 0.0f, 1e-5f);
    Step(1, 0.25f); // weight 0.5; Run at 0.25 swings the arm to 22.5
    // Idle holds Body at 0 and Run holds it at 1, so equal weights give 0.5. The arm gets half of
    // Run's 22.5 degrees, 11.25.
    EXPECT_NEAR(BodyY(rig), 0.5f, 1e-5f);
    EXPECT_NEAR(ArmAngle(rig), 11.25f, 1e-3f);
    EXPECT_EQ(rig.animator->GetNextStateInfo().name, "Run");
    Step(1, 0.25f); // fade complete: Run alone at 0.5
    EXPECT_FALSE(rig.animator->IsInTransition());
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Run");
    EXPECT_NEAR(BodyY(rig), 1.0f, 1e-5f);
    EXPECT_NEAR(ArmAngle(rig), 45.0f, 1e-3f);
}

TEST_F(AnimatorTest, StateBehavioursGetEnterUpdateExitWithTheirAnimatorAndTime) {
    AnimationRig::States s;
    auto controller = AnimationRig::MakeController(&s);
    std::vector<std::string> lines;
    // The list is set on the controller's own recorder before the rigs exist, and each animator's
    // copy then carries the pointer.
    controller->AddBehaviour<Recorder>(s.idle).lines = &lines;
    controller->AddBehaviour<Recorder>(s.jump).lines = &lines;
    AnimationRig a(controller), b(controller);
    // The second animator is disabled before the first step, so the shared list holds events of
    // the first one only.
    b.animator->SetEnabled(false);

    Step(1, 0.25f);
    Step(1, 0.25f);
    a.animator->SetTrigger("jump");
    Step(1, 0.25f);
    Step(1, 0.25f);
    Step(1, 0.25f);
    // Five steps give seven lines, because the two frames that change state report an exit and an
    // enter. Jump moves by 0.5 per step, as 0.25 s is half of its clip.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"enter Idle@0", "update Idle@0.25", "exit Idle@0.5", "enter Jump@0",
                                        "update Jump@0.5", "exit Jump@1", "enter Idle@0"}));

    auto* ra = a.animator->GetBehaviour<Recorder>();
    auto* rb = b.animator->GetBehaviour<Recorder>();
    ASSERT_TRUE(ra && rb);
    EXPECT_NE(ra, rb) << "each animator has its own copies";
    EXPECT_EQ(ra->enteredBy, a.animator);
    EXPECT_EQ(ra->layer, 0);
    EXPECT_EQ(rb->enteredBy, nullptr) << "a disabled animator calls nothing";
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnOnceAndChangeNothing) {
    AnimationRig rig;
    Step(1);
    for (int i = 0; i < 3; ++i) {
        rig.animator->SetFloat("sped", 1.0f);
        rig.animator->SetTrigger("jmup");
        rig.animator->Play("Fly");
    }
    rig.animator->SetFloat("spin", 1.0f); // a bool, not a float
    EXPECT_EQ(rig.animator->GetFloat("nope"), 0.0f);
    EXPECT_FALSE(rig.animator->GetBool("nope"));
    // Five names are at fault: sped, jmup, Fly, spin and nope. The repeats in the loop add
    // nothing, and neither does reading nope a second time through GetBool.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'sped'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Fly'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'spin' is a bool, not a float"));
    Step(2);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
    EXPECT_FALSE(rig.animator->GetBool("spin"));
}

TEST_F(AnimatorTest, PlaySwitchesAtTheNextEvaluation) {
    AnimationRig rig;
    Step(1);
    rig.animator->Play("Die");
    // Play only queues the change, so the old state is still reported until the next frame.
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
    Step(1);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Die");
    // Die's clip holds Body at -1, which shows that the new state's pose is written in the frame
    // it is entered.
    EXPECT_EQ(BodyY(rig), -1.0f);
}

TEST_F(AnimatorTest, AssigningAnotherControllerResetsStateAndParameters) {
    AnimationRig rig;
    // The animator hands out its controller as the general runtime type, while the override
    // controller needs the one that holds the graph.
    auto base = std::dynamic_pointer_cast<const engine::AnimatorController>(rig.animator->Controller());
    ASSERT_TRUE(base);
    auto swordIdle = std::make_shared<AnimationClip>("sword idle", 1.0f);
    swordIdle->SetCurve("Body", AnimationChannel::PositionY, Curve::Constant(0, 1, 5));
    auto sword = std::make_shared<AnimatorOverrideController>(base);
    sword->Override("idle", swordIdle);

    rig.animator->SetFloat("speed", 1.0f);
    rig.animator->SetTrigger("fly");
    // These are enough frames for the cross-fade to finish; until then Idle would still be the
    // current state.
    Step(40);
    ASSERT_EQ(rig.animator->GetCurrentStateInfo().name, "Run");
    rig.animator->SetController(base); // the same one: nothing happens
    EXPECT_EQ(rig.animator->GetFloat("speed"), 1.0f);

    // The override shares the base graph but is a different object, so assigning it resets the
    // animator at once, before a frame has run.
    rig.animator->SetController(sword);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
    EXPECT_EQ(rig.animator->GetFloat("speed"), 0.0f);
    EXPECT_FALSE(rig.animator->GetBool("fly"));
    Step(1);
    EXPECT_EQ(BodyY(rig), 5.0f) << "the override's clip plays in the base graph";
    rig.animator->SetFloat("speed", 1.0f);
    Step(40);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Run");
    // Run's clip has no override, so Body goes to the base clip's 1 and not to 5.
    EXPECT_EQ(BodyY(rig), 1.0f);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsLastPoseAndTime) {
    AnimationRig rig;
    rig.animator->SetFloat("speed", 1.0f);
    Step(1, 0.25f);
    // The first of these steps starts the fade and the third completes it.
    Step(3, 0.25f); // Run, fade done
    Step(1, 0.1f);
    float angle = ArmAngle(rig);
    float time = rig.animator->GetCurrentStateInfo().normalizedTime;
    // A nonzero angle is needed here: at 0, a frozen arm could not be told from one put back to
    // rest.
    ASSERT_GT(angle, 1.0f);
    rig.animator->SetEnabled(false);
    // A disabled animator still accepts parameters. This trigger is kept and takes effect only at
    // the end of the test.
    rig.animator->SetTrigger("die");
    Step(10, 0.25f);
    EXPECT_EQ(ArmAngle(rig), angle);
    EXPECT_EQ(BodyY(rig), 1.0f);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().normalizedTime, time);
    // An inactive object stops it the same way.
    rig.animator->SetEnabled(true);
    // No frame runs between enabling the animator and deactivating its object, so the waiting
    // trigger cannot fire in between.
    rig.root->SetActive(false);
    Step(3, 0.25f);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Run");
    rig.root->SetActive(true);
    Step(1, 0.25f);
    // The trigger set while the animator was disabled has survived both pauses and is taken in the
    // first active frame.
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Die");
}

TEST_F(AnimatorTest, ChannelsNoClipAnimatesKeepTheAuthoredPose) {
    AnimationRig::States s;
    auto controller = AnimationRig::MakeController(&s);
    auto lost = std::make_shared<AnimationClip>("lost", 1.0f);
    // The rig has no Body/Leg, so this track finds no target.
    lost->SetCurve("Body/Leg", AnimationChannel::PositionX, Curve::Constant(0, 1, 1));
    controller->SetClip(s.die, lost);
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    AnimationRig rig(controller);
    // These values are set before the first Step and become the defaults for channels that the
    // current clip does not drive.
    rig.body->SetLocalPosition({3, 9, 4});
    rig.arm->SetLocalRotation(Quaternion::Euler(0, 40, 0));
    rig.arm->SetLocalScale({2, 2, 2});
    other->GetTransform().SetLocalPosition({1, 1, 1});
    Step(1);
    // The warning appears although Die has not played yet, so the paths of its clip are resolved
    // ahead of its first use.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Body/Leg'"));
    // Idle's clip drives only y, which gives 0. The authored x and z stay at 3 and 4.
    EXPECT_EQ(rig.body->LocalPosition(), Vector3(3, 0, 4));
    EXPECT_NEAR(rig.arm->LocalEulerAngles().y, 40.0f, 1e-3f);
    EXPECT_EQ(rig.arm->LocalScale(), Vector3(2, 2, 2));
    rig.animator->SetTrigger("die");
    Step(2);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Die");
    // y returns to the authored 9 and does not keep the 0 that Idle wrote, because the pose starts
    // from the defaults in each frame.
    EXPECT_EQ(rig.body->LocalPosition(), Vector3(3, 9, 4)) << "Die's clip misses its target: defaults";
    EXPECT_EQ(other->GetTransform().LocalPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

namespace {
// Swaps its animator to another controller when its state is entered.
struct Swapper : engine::StateBehaviour {
    std::shared_ptr<const engine::RuntimeAnimatorController> to;
    // This runs while the animator is still reporting events, and the behaviour being called
    // belongs to the controller that is being replaced.
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { a.SetController(to); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    int updates = 0;
};
} // namespace

TEST_F(AnimatorTest, ControllerChangesDuringOrAfterAssignmentAreSafe) {
    AnimationRig::States s;
    auto controller = AnimationRig::MakeController(&s);
    auto other = AnimationRig::MakeController();
    controller->AddBehaviour<Swapper>(s.die).to = other;
    AnimationRig rig(controller);
    Step(1);
    rig.animator->SetTrigger("die");
    Step(1); // Die enters and asks for the swap from inside the evaluation
    EXPECT_EQ(rig.animator->Controller(), other);
    // By the end of the same step the new controller is in place and its default state is current,
    // not Die.
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Idle");
    Step(1);
    // The value 0 comes from the new controller's Idle; Die's clip would have left Body at -1.
    EXPECT_EQ(BodyY(rig), 0.0f);

    // A state added to the assigned controller is playable at once.
    auto clip = std::make_shared<AnimationClip>("wave", 1.0f);
    clip->SetCurve("Body", AnimationChannel::PositionY, Curve::Constant(0, 1, 3));
    // The state is added after the animator took this controller, so the animator has to notice
    // the change to find the name. The warning count of 0 below confirms that it did.
    other->AddState("Wave", clip);
    rig.animator->Play("Wave");
    Step(1);
    EXPECT_EQ(rig.animator->GetCurrentStateInfo().name, "Wave");
    EXPECT_EQ(BodyY(rig), 3.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AnimatorTest, ACopyPlaysFromTheDefaultStateOnItsOwnHierarchy) {
    AnimationRig rig;
    rig.animator->SetFloat("speed", 1.0f);
    Step(40);
    ASSERT_EQ(rig.animator->GetCurrentStateInfo().name, "Run");
    // The angle is read before the copy is made, so the last check can show that the original
    // moved on during the shared step.
    float originalArm = ArmAngle(rig);

    engine::SceneObject* copy = engine::Instantiate(rig.root);
    auto* animator = copy->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Both animators share one controller object, while the current state and parameter values
    // belong to each animator.
    EXPECT_EQ(animator->Controller(), rig.animator->Controller());
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
    Step(1);
    engine::Transform* body = copy->GetTransform().Find("Body");
    // Both hierarchies have a "Body", so a path resolved in the wrong one would show here: the
    // copy's Idle gives 0 and the original's Run gives 1.
    EXPECT_EQ(body->LocalPosition().y, 0.0f) << "the copy poses its own Body";
    EXPECT_EQ(BodyY(rig), 1.0f) << "and leaves the original's alone";
    EXPECT_NE(ArmAngle(rig), originalArm) << "the original keeps running";
}
