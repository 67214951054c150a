/*
 * Runs one evaluation of the live animators with the frame's delta.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationModule::Animate() {
    Animator::EvaluateAll(Time::DeltaTime());
}

} // namespace engine
