#pragma once

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

// Plays an animator controller (or an override set) on its scene object: parameters by name, the
// state machine, state behaviours, and local poses written to the child transforms the clips name
// by path. Evaluated in the frame's animation step (AnimationModule) while it is live; a disabled
// animator does not evaluate and its last pose stays on the transforms (ragdolls rely on that).
//
// Parameter and state names are hashed (StringToHash); the by-name calls hash the name and look
// the hash up, so callers on a hot path may keep the hash. An unknown name, or a call of the wrong
// kind for the parameter, logs one warning per name and does nothing. Targets are resolved once,
// on the first evaluation after a controller is assigned; their pose at that moment becomes the
// default for channels a clip does not animate.
class Animator final : public Component {
public:
    Animator() = default;
    // A copy (Instantiate) plays the same controller from its default state, bound to its own
    // hierarchy, with fresh state behaviours.
    Animator(const Animator& other);
    ~Animator() override;

    static std::uint32_t StringToHash(std::string_view name) { return AnimatorController::Hash(name); }

    // Resets to the controller's default state and default parameter values, rebinds targets and
    // makes fresh state behaviours. Assigning the controller already playing does nothing. Inside a
    // state-behaviour callback the swap waits until the evaluation has finished.
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
    const std::shared_ptr<const RuntimeAnimatorController>& Controller() const { return controller_; }

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(std::uint32_t id, float value) { SetFloat(id, value, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(std::uint32_t id, bool value) { SetBool(id, value, {}); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(std::uint32_t id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(std::uint32_t id) { ResetTrigger(id, {}); }
    float GetFloat(std::string_view name) { return GetFloat(StringToHash(name), name); }
    float GetFloat(std::uint32_t id) { return GetFloat(id, {}); }
    bool GetBool(std::string_view name) { return GetBool(StringToHash(name), name); }
    bool GetBool(std::uint32_t id) { return GetBool(id, {}); }
    // No warning: for callers that probe.
    bool HasParameter(std::string_view name) const;

    // Switches to the state at the next evaluation (no cross-fade). Without a time, a state that is
    // already playing carries on; with one it restarts there. Unknown state: one warning per name.
    void Play(std::string_view stateName) { Play(StringToHash(stateName), stateName, false, 0.0f); }
    void Play(std::string_view stateName, float normalizedTime) {
        Play(StringToHash(stateName), stateName, true, normalizedTime);
    }

    // The single layer is layer 0; other indices give empty infos.
    AnimatorStateInfo GetCurrentStateInfo(int layerIndex = 0) const;
    AnimatorStateInfo GetNextStateInfo(int layerIndex = 0) const;
    bool IsInTransition(int layerIndex = 0) const;

    // This animator's copy of the first state behaviour of type T, or null.
    template <class T> T* GetBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // One evaluation: state machine, state-behaviour callbacks, poses written. The animation step
    // calls it with the frame's delta for every live animator; it does nothing when disabled.
    void Evaluate(float deltaTime);
    // Every live animator in creation order (what the animation step runs).
    static void EvaluateAll(float deltaTime);

protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;

private:
    struct Target {
        std::string path;
        Ref<Transform> transform;
    };
    struct StateClip {
        const AnimationClip* clip = nullptr;
        std::vector<int> trackTargets;
    };

    void SetFloat(std::uint32_t id, float value, std::string_view name);
    void SetBool(std::uint32_t id, bool value, std::string_view name);
    void SetTrigger(std::uint32_t id, std::string_view name);
    void ResetTrigger(std::uint32_t id, std::string_view name);
    float GetFloat(std::uint32_t id, std::string_view name);
    bool GetBool(std::uint32_t id, std::string_view name);
    void Play(std::uint32_t id, std::string_view name, bool hasTime, float normalizedTime);

    // Index of the parameter of that kind, or -1 after warning (once per id).
    int Parameter(std::uint32_t id, std::string_view name, AnimatorParameterType type, bool readBool);
    void Prepare();
    // Re-prepares when the controller was edited after it was assigned.
    void Sync();
    void Bind();
    int TargetFor(std::string_view path, const AnimationClip& clip);
    void Dispatch();
    void SamplePose();
    void WritePose();

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::shared_ptr<const RuntimeAnimatorController> deferred_;
    bool hasDeferred_ = false;
    AnimatorStateMachine machine_;
    std::uint64_t preparedVersion_ = 0;
    bool bound_ = false;
    bool evaluating_ = false;

    // Targets persist across controller swaps so their defaults stay the authored pose.
    std::vector<Target> targets_;
    AnimationPose defaults_;
    std::vector<Vector3> defaultEulers_;
    std::vector<int> active_; // targets some clip of the current controller animates
    std::vector<StateClip> stateClips_;
    AnimationPose pose_;
    AnimationPose nextPose_;

    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
    std::vector<std::pair<int, int>> stateBehaviours_; // per state: [first, last) in behaviours_

    std::vector<std::uint32_t> warnedParameters_;
    std::vector<std::uint32_t> warnedStates_;
    std::vector<std::string> warnedPaths_;
};

} // namespace engine
