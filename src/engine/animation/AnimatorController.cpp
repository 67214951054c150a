/*
 * Builds the graph an animator plays: parameters, states and transitions, held in vectors and
 * referred to by index. Parameters and states have to exist before the transitions that use them,
 * because indices and parameter names are checked as they are added. Misuse throws
 * std::invalid_argument before the graph is changed. The edits here raise version_, by which an
 * animator notices that it must prepare again.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

namespace engine {

namespace {
std::invalid_argument Error(std::string_view what, std::string_view name) {
    return std::invalid_argument("AnimatorController: " + std::string(what) + " '" + std::string(name) + "'");
}
} // namespace

int AnimatorController::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
    std::uint32_t h = Hash(name);
    // Lookups compare hashes alone, so two names with the same hash could not be told apart and
    // the second is refused.
    if (FindParameter(h) >= 0) throw Error("duplicate parameter name (or hash clash)", name);
    parameters_.push_back({std::string(name), h, type, defaultValue});
    ++version_;
    // The index is the position in parameters_, the same number that conditions store.
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddFloat(std::string_view name, float defaultValue) {
    return AddParameter(name, AnimatorParameterType::Float, defaultValue);
}

int AnimatorController::AddBool(std::string_view name, bool defaultValue) {
    return AddParameter(name, AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

int AnimatorController::AddTrigger(std::string_view name) {
    return AddParameter(name, AnimatorParameterType::Trigger, 0.0f);
}

int AnimatorController::AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip,
                                 float speed, bool loop) {
    std::uint32_t h = Hash(name);
    if (FindState(h) >= 0) throw Error("duplicate state name (or hash clash)", name);
    AnimatorState s;
    s.name = std::string(name);
    s.nameHash = h;
    s.clip = std::move(clip);
    s.speed = speed;
    s.loop = loop;
    states_.push_back(std::move(s));
    // The first state added becomes the default until SetDefaultState picks another.
    if (defaultState_ < 0) defaultState_ = 0;
    ++version_;
    return static_cast<int>(states_.size()) - 1;
}

// Valid indices run from 0 to one less than the number of states: with 3 states, both -1 and 3
// throw.
void AnimatorController::CheckState(int state) const {
    if (state < 0 || state >= static_cast<int>(states_.size()))
        throw Error("no state with index", std::to_string(state));
}

void AnimatorController::SetDefaultState(int state) {
    CheckState(state);
    defaultState_ = state;
    ++version_;
}

void AnimatorController::SetClip(int state, std::shared_ptr<const AnimationClip> clip) {
    CheckState(state);
    states_[static_cast<std::size_t>(state)].clip = std::move(clip);
    // Animators keep the raw clip pointer from their last bind; the new version makes them bind
    // again and fetch this one.
    ++version_;
}

int AnimatorController::AddTransitionFrom(int source, int destination) {
    // AnyState is a marker and not an index, so it skips the range check. The destination has to
    // be a real state in either case.
    if (source != AnimatorTransition::AnyState) CheckState(source);
    CheckState(destination);
    AnimatorTransition t;
    t.source = source;
    t.destination = destination;
    transitions_.push_back(std::move(t));
    int index = static_cast<int>(transitions_.size()) - 1;
    // The transition itself lives in transitions_; its source keeps only the index, in the order
    // of adding. If the first transition leaves state 1 and the second is an any-state one, state
    // 1 lists 0 and anyState_ lists 1.
    if (source == AnimatorTransition::AnyState)
        anyState_.push_back(index);
    else
        states_[static_cast<std::size_t>(source)].transitions.push_back(index);
    ++version_;
    return index;
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(int source, int destination) {
    // Any-state transitions go through AddAnyStateTransition, so -1 here is a mistake.
    if (source == AnimatorTransition::AnyState) CheckState(source);
    // The builder finds its transition by index, so it still works after later additions make
    // transitions_ reallocate. It refers to this controller, which has to outlive it.
    return TransitionBuilder(*this, AddTransitionFrom(source, destination));
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(int destination) {
    return TransitionBuilder(*this, AddTransitionFrom(AnimatorTransition::AnyState, destination));
}

int AnimatorController::FindParameter(std::uint32_t nameHash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::uint32_t nameHash) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

// Returns null both for an index out of range and for a state without a clip. The pointer is
// borrowed from the shared_ptr the state holds.
const AnimationClip* AnimatorController::Clip(int stateIndex) const {
    if (stateIndex < 0 || stateIndex >= static_cast<int>(states_.size())) return nullptr;
    return states_[static_cast<std::size_t>(stateIndex)].clip.get();
}

// --- transitions -------------------------------------------------------------------------------

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Add(std::string_view parameter,
                                                                                  AnimatorConditionMode mode,
                                                                                  float threshold) {
    // The name is resolved here and the condition stores the index, so the parameter has to be
    // added first.
    int p = controller_.FindParameter(parameter);
    if (p < 0) throw Error("condition on unknown parameter", parameter);
    AnimatorParameterType type = controller_.parameters_[static_cast<std::size_t>(p)].type;
    bool ok = false;
    switch (mode) {
    case AnimatorConditionMode::If:
        // Accepts bools and triggers.
        ok = type != AnimatorParameterType::Float;
        break;
    case AnimatorConditionMode::IfNot:
        // Only a bool can be tested for false; a trigger is refused.
        ok = type == AnimatorParameterType::Bool;
        break;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        ok = type == AnimatorParameterType::Float;
        break;
    }
    // Reached with ok still false for pairs such as Greater on a bool or If on a float.
    if (!ok) throw Error("condition does not fit the type of parameter", parameter);
    // Conditions add up: two chained calls leave two on the same transition.
    controller_.transitions_[static_cast<std::size_t>(index_)].conditions.push_back({mode, p, threshold});
    ++controller_.version_;
    return *this;
}

AnimatorController::TransitionBuilder&
AnimatorController::TransitionBuilder::When(std::string_view parameter) {
    return Add(parameter, AnimatorConditionMode::If, 0.0f);
}

AnimatorController::TransitionBuilder&
AnimatorController::TransitionBuilder::WhenBool(std::string_view parameter, bool value) {
    // The wanted value is carried by the mode, so the threshold is just 0.
    return Add(parameter, value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, 0.0f);
}

AnimatorController::TransitionBuilder&
AnimatorController::TransitionBuilder::WhenGreater(std::string_view parameter, float threshold) {
    return Add(parameter, AnimatorConditionMode::Greater, threshold);
}

AnimatorController::TransitionBuilder&
AnimatorController::TransitionBuilder::WhenLess(std::string_view parameter, float threshold) {
    return Add(parameter, AnimatorConditionMode::Less, threshold);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::ExitTime(float normalizedTime) {
    auto& t = controller_.transitions_[static_cast<std::size_t>(index_)];
    // The flag keeps an exit time of 0 distinct from having none.
    t.hasExitTime = true;
    t.exitTime = normalizedTime;
    ++controller_.version_;
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Duration(float seconds) {
    // Negative values become 0, and so does NaN, since its comparison is false: -0.5 gives 0,
    // while 0.25 is kept.
    controller_.transitions_[static_cast<std::size_t>(index_)].duration = seconds > 0.0f ? seconds : 0.0f;
    ++controller_.version_;
    return *this;
}

AnimatorController::TransitionBuilder&
AnimatorController::TransitionBuilder::CanTransitionToSelf(bool value) {
    controller_.transitions_[static_cast<std::size_t>(index_)].canTransitionToSelf = value;
    // Changing a setting counts as an edit like adding a state, so an animator already playing
    // this controller starts over at its next Sync.
    ++controller_.version_;
    return *this;
}

} // namespace engine
