#include "game/forging/SlashState.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

void SlashState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    parentTransform = animator.GetTransform().Parent();
}

void SlashState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    const float t = stateInfo.normalizedTime;
    if (!(moveStartNormTime < t && t < moveEndNormTime) || !parentTransform) return;
    const engine::Vector3 p = parentTransform->Position();
    // Built from the character's own height and depth, not from its forward axis.
    const engine::Vector3 direction = engine::Vector3(0, p.y, p.z + kAheadDepth).Normalized();
    // The fixed step on every animation update, whatever the frame time.
    parentTransform->SetPosition(p + direction * engine::Time::FixedDeltaTime() * curve.Evaluate(t) * speed);
}
