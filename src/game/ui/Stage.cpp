/*
 * Stores a box's state and plays the matching animation when it changes.
 */
#include "game/ui/Stage.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

#include <string>

void Stage::SetState(StageState newState) {
    // A new box starts as None, so a first call with None plays nothing.
    if (newState == state) return;
    state = newState;
    if (engine::Animator* animator = go().GetComponent<engine::Animator>())
        animator->Play(std::string("Stage") + ToString(state));
}
