#pragma once

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Bool, Trigger };

// If: a trigger is set or a bool is true. IfNot: a bool is false. Greater / Less: a float compared
// strictly with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less };

struct AnimatorParameter {
    std::string name;
    std::uint32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f; // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;

    int source = AnyState;
    int destination = -1;
    std::vector<AnimatorCondition> conditions; // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
    float duration = 0.0f; // cross-fade length in seconds; 0 switches at once
    // Only for any-state transitions: whether they may restart the state already playing.
    bool canTransitionToSelf = false;
};

// One attached state behaviour: the prototype the controller was given and how to copy it.
struct StateBehaviourSlot {
    std::shared_ptr<StateBehaviour> prototype;
    std::unique_ptr<StateBehaviour> (*clone)(const StateBehaviour&) = nullptr;
};

struct AnimatorState {
    std::string name;
    std::uint32_t nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    bool loop = true;
    std::vector<int> transitions; // indices into AnimatorController::Transitions(), in priority order
    std::vector<StateBehaviourSlot> behaviours;
};

// A single-layer animation state machine: parameters with defaults, states with clips, transitions
// with conditions, any-state transitions and a default state. Built in code before it is assigned;
// it is shared (read-only) by every animator that plays it. Authoring mistakes (unknown parameter,
// wrong parameter type, duplicate names) throw std::invalid_argument so they surface at load time.
class AnimatorController final : public RuntimeAnimatorController {
public:
    // Chains conditions and settings onto a transition just added.
    class TransitionBuilder {
    public:
        TransitionBuilder(AnimatorController& controller, int index)
            : controller_(controller), index_(index) {}
        // Trigger set, or bool true.
        TransitionBuilder& When(std::string_view parameter);
        TransitionBuilder& WhenBool(std::string_view parameter, bool value);
        TransitionBuilder& WhenGreater(std::string_view parameter, float threshold);
        TransitionBuilder& WhenLess(std::string_view parameter, float threshold);
        TransitionBuilder& ExitTime(float normalizedTime);
        TransitionBuilder& Duration(float seconds);
        TransitionBuilder& CanTransitionToSelf(bool value = true);
        int Index() const { return index_; }

    private:
        TransitionBuilder& Add(std::string_view parameter, AnimatorConditionMode mode, float threshold);
        AnimatorController& controller_;
        int index_;
    };

    // FNV-1a: parameter and state names are hashed once so evaluation never compares strings.
    static constexpr std::uint32_t Hash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return h;
    }

    int AddFloat(std::string_view name, float defaultValue = 0.0f);
    int AddBool(std::string_view name, bool defaultValue = false);
    int AddTrigger(std::string_view name);

    // The first state added becomes the default state.
    int AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f,
                 bool loop = true);
    void SetDefaultState(int state);
    void SetClip(int state, std::shared_ptr<const AnimationClip> clip);

    TransitionBuilder AddTransition(int source, int destination);
    TransitionBuilder AddAnyStateTransition(int destination);

    // Attaches a copy of `prototype` to `state`; returns the stored prototype so fields can be set.
    template <class T> T& AddBehaviour(int state, T prototype = T()) {
        static_assert(std::is_base_of_v<StateBehaviour, T> && std::is_copy_constructible_v<T>);
        CheckState(state);
        auto stored = std::make_shared<T>(std::move(prototype));
        T& ref = *stored;
        states_[static_cast<std::size_t>(state)].behaviours.push_back(
            {std::move(stored), [](const StateBehaviour& p) -> std::unique_ptr<StateBehaviour> {
                 return std::make_unique<T>(static_cast<const T&>(p));
             }});
        ++version_;
        return ref;
    }

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<int>& AnyStateTransitions() const { return anyState_; }
    int DefaultState() const { return defaultState_; }
    int FindParameter(std::uint32_t nameHash) const;
    int FindParameter(std::string_view name) const { return FindParameter(Hash(name)); }
    int FindState(std::uint32_t nameHash) const;
    int FindState(std::string_view name) const { return FindState(Hash(name)); }

    const AnimatorController& Graph() const override { return *this; }
    const AnimationClip* Clip(int stateIndex) const override;
    std::uint64_t Version() const override { return version_; }

private:
    int AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue);
    int AddTransitionFrom(int source, int destination);
    void CheckState(int state) const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
    int defaultState_ = -1;
    std::uint64_t version_ = 0;
};

} // namespace engine
