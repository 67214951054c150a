#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"

namespace engine {
class Transform;
}

// On a character's slash states: carries the character (the animated object's parent) forward
// while the state's normalised time lies strictly between moveStartNormTime and moveEndNormTime.
class SlashState : public engine::StateBehaviour {
public:
    engine::Curve curve; // speed profile over normalised time
    float speed = 3;
    float moveStartNormTime = 0.2f;
    float moveEndNormTime = 0.5f;
    engine::Ref<engine::Transform> parentTransform;

    static constexpr float kAheadDepth = 5;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
};
