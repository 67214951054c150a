#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <memory>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace support {

// A small animated figure for tests: a root object "Rig" with an Animator, a child "Body" and a
// grandchild "Body/Arm". Its controller uses the characters' parameter names:
//   Idle (loop, 1 s): Body at y 0, Arm at 0 degrees about x
//   Run  (loop, 1 s): Body at y 1, Arm swinging from 0 to 90 degrees about x over the second
//   Jump (once, 0.5 s): Body rising from 0 to 2
//   Die  (once, 1 s): Body at y -1
//   Idle -> Run when speed > 0.1 (0.5 s cross-fade); Run -> Idle when speed < 0.1 (at once);
//   Idle -> Jump on "jump"; Jump -> Idle at its end; any state -> Die on "die".
// Parameters: speed (float), spin (bool), jump, slash, combo, throw, fly, die, grab (triggers).
struct AnimationRig {
    struct States {
        int idle, run, jump, die;
    };

    static std::shared_ptr<engine::AnimatorController> MakeController(States* states = nullptr);

    // Builds the objects in the active scene (or the scene being built) and assigns the controller
    // (the default one when null).
    explicit AnimationRig(std::shared_ptr<const engine::RuntimeAnimatorController> controller = nullptr);

    engine::SceneObject* root = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* arm = nullptr;
    engine::Animator* animator = nullptr;
};

} // namespace support
