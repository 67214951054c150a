#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// A script attached to a state of an animator controller. The controller keeps one prototype per
// attachment; every animator playing the controller gets its own copy (made with the copy
// constructor), so per-character fields set in OnStateEnter never leak between characters.
// Callbacks run in the frame's animation step: enter on the state's first evaluated frame, update
// on each later one, exit on its last.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

} // namespace engine
