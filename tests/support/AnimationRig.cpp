/*
 * Builds the small figure and the controller that animation tests share. The constructor makes the
 * object chain root, Body, Arm and gives the root an Animator; MakeController makes the clips,
 * states and transitions that move those objects. The two are tied together by name: the clips'
 * paths are relative to the root, so renaming an object here means changing the paths as well.
 */
#include "AnimationRig.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"

namespace support {

using engine::AnimationChannel;
using engine::AnimationClip;
using engine::Curve;

std::shared_ptr<engine::AnimatorController> AnimationRig::MakeController(States* states) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("speed");
    c->AddBool("spin");
    for (const char* t : {"jump", "slash", "combo", "throw", "fly", "die", "grab"}) c->AddTrigger(t);

    auto idle = std::make_shared<AnimationClip>("idle", 1.0f);
    idle->SetCurve("Body", AnimationChannel::PositionY, Curve::Constant(0, 1, 0));
    idle->SetCurve("Body/Arm", AnimationChannel::RotationX, Curve::Constant(0, 1, 0));
    auto run = std::make_shared<AnimationClip>("run", 1.0f);
    run->SetCurve("Body", AnimationChannel::PositionY, Curve::Constant(0, 1, 1));
    run->SetCurve("Body/Arm", AnimationChannel::RotationX, Curve::Linear(0, 0, 1, 90));
    auto jump = std::make_shared<AnimationClip>("jump", 0.5f);
    jump->SetCurve("Body", AnimationChannel::PositionY, Curve::Linear(0, 0, 0.5f, 2));
    auto die = std::make_shared<AnimationClip>("die", 1.0f);
    // Die is the one state that puts Body below 0, so the height alone tells a test that it is
    // playing.
    die->SetCurve("Body", AnimationChannel::PositionY, Curve::Constant(0, 1, -1));

    States s;
    s.idle = c->AddState("Idle", idle);
    s.run = c->AddState("Run", run);
    s.jump = c->AddState("Jump", jump, 1.0f, false);
    s.die = c->AddState("Die", die, 1.0f, false);
    // Both speed conditions are strict, so at exactly 0.1 the figure stays in the state it is in.
    c->AddTransition(s.idle, s.run).WhenGreater("speed", 0.1f).Duration(0.5f);
    c->AddTransition(s.run, s.idle).WhenLess("speed", 0.1f);
    c->AddTransition(s.idle, s.jump).When("jump");
    // Exit time counts in clip lengths: 1.0 means after the whole 0.5 s clip.
    c->AddTransition(s.jump, s.idle).ExitTime(1.0f);
    c->AddAnyStateTransition(s.die).When("die");
    if (states) *states = s;
    return c;
}

AnimationRig::AnimationRig(std::shared_ptr<const engine::RuntimeAnimatorController> controller) {
    root = engine::SceneObject::Create("Rig");
    body = &engine::SceneObject::Create("Body", &root->GetTransform())->GetTransform();
    arm = &engine::SceneObject::Create("Arm", body)->GetTransform();
    animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller ? std::move(controller) : MakeController());
}

} // namespace support
