/*
 * Steps one animator through its controller's state graph and records what happened as a list of
 * events instead of calling behaviours itself. Reset copies parameter defaults and clip lengths
 * out of the controller and must come first, since the other steps index those arrays by the
 * graph's parameter and state numbers. Evaluate then applies a queued Play, advances time, looks
 * for a transition and emits enter, update or exit events. The playing states' `entered` flags
 * link these steps: they decide whether time moves, whether transitions are tested and which event
 * is emitted.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimatorStateMachine::Reset(const RuntimeAnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    lengths_.clear();
    current_ = Playing{};
    next_ = Playing{};
    inTransition_ = false;
    fadeElapsed_ = fadeDuration_ = 0.0f;
    pendingState_ = -1;
    pendingHasTime_ = false;
    // Enough for the worst frame (two exits, an exit on completion, enter, updates) so that
    // evaluation never grows the list.
    events_.reserve(8);
    events_.clear();
    if (!controller_) return;

    const AnimatorController& g = controller_->Graph();
    for (const AnimatorParameter& p : g.Parameters()) values_.push_back(p.defaultValue);
    for (int i = 0; i < static_cast<int>(g.States().size()); ++i) {
        const AnimationClip* clip = controller_->Clip(i);
        // Lengths are captured once here, so a clip swapped in the controller changes timing only
        // after another Reset. The fallback of 1 also keeps Advance from dividing by zero.
        float len = clip ? clip->Length() : 0.0f;
        // A state without a clip (or a single-key pose clip) still needs a finite time base.
        lengths_.push_back(len > 0.0f ? len : 1.0f);
    }
    current_.state = g.DefaultState();
}

// Only the latest request before an evaluation survives, because each call overwrites the one
// before.
void AnimatorStateMachine::Play(int state) {
    pendingState_ = state;
    pendingHasTime_ = false;
}

void AnimatorStateMachine::Play(int state, float normalizedTime) {
    pendingState_ = state;
    pendingHasTime_ = true;
    pendingTime_ = normalizedTime;
}

float AnimatorStateMachine::TransitionWeight() const {
    if (!inTransition_) return 0.0f;
    return fadeDuration_ > 0.0f ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
}

float AnimatorStateMachine::ClipTime(int state, float normalizedTime) const {
    if (state < 0 || state >= static_cast<int>(lengths_.size())) return 0.0f;
    const AnimatorState& s = controller_->Graph().States()[static_cast<std::size_t>(state)];
    // With a 4 second clip, a normalised time of 2.25 gives 1 second when looping (0.25 * 4) and 4
    // seconds when not (held at 1).
    float n = s.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    return n * lengths_[static_cast<std::size_t>(state)];
}

AnimatorStateInfo AnimatorStateMachine::Info(const Playing& p) const {
    AnimatorStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const AnimatorState& s = controller_->Graph().States()[static_cast<std::size_t>(p.state)];
    info.stateIndex = p.state;
    info.name = s.name;
    info.nameHash = s.nameHash;
    info.normalizedTime = p.time;
    info.length = lengths_[static_cast<std::size_t>(p.state)];
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

void AnimatorStateMachine::Advance(Playing& p, float dt) {
    p.prevTime = p.time;
    if (!p.entered) return; // a state's first evaluated frame runs at its start time
    const AnimatorState& s = controller_->Graph().States()[static_cast<std::size_t>(p.state)];
    // Normalised time is not wrapped here, so its integer part keeps counting loops. With dt 0.5,
    // speed 2 and a 4 second clip it grows by 0.25.
    p.time += dt * s.speed / lengths_[static_cast<std::size_t>(p.state)];
}

bool AnimatorStateMachine::Holds(int transition) const {
    const AnimatorController& g = controller_->Graph();
    const AnimatorTransition& t = g.Transitions()[static_cast<std::size_t>(transition)];
    if (t.conditions.empty() && !t.hasExitTime) return false;
    // Without this check, an any-state transition on a bool that stays true would restart its
    // destination again and again.
    if (t.source == AnimatorTransition::AnyState && t.destination == current_.state && !t.canTransitionToSelf)
        return false;
    // Exit time is measured on the current state, for any-state transitions too. For a looping
    // state with exit time 0.75, a step from 0.7 to 1.1 has fraction 0.1, yet floor(0.35) = 0
    // exceeds floor(-0.05) = -1, so the skipped point still counts. An exit time of 1 or more is
    // compared with the total time, so 2.5 means two and a half loops.
    if (t.hasExitTime) {
        const AnimatorState& s = g.States()[static_cast<std::size_t>(current_.state)];
        float now = current_.time, e = t.exitTime;
        bool reached;
        if (!s.loop || e >= 1.0f) {
            reached = now >= e;
        } else {
            // A looping state reaches an exit time below 1 in every loop; a large step may jump
            // over the point k + e, which counts as reaching it too.
            reached = now - std::floor(now) >= e || std::floor(now - e) > std::floor(current_.prevTime - e);
        }
        if (!reached) return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v != 0.0f;
            break;
        case AnimatorConditionMode::IfNot:
            ok = v == 0.0f;
            break;
        case AnimatorConditionMode::Greater:
            ok = v > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = v < c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Testing changes nothing, so triggers stay set when no transition holds.
int AnimatorStateMachine::FindTransition() const {
    const AnimatorController& g = controller_->Graph();
    for (int t : g.AnyStateTransitions())
        if (Holds(t)) return t;
    for (int t : g.States()[static_cast<std::size_t>(current_.state)].transitions)
        if (Holds(t)) return t;
    return -1;
}

void AnimatorStateMachine::Evaluate(float dt) {
    // Cleared before the early returns, so an evaluation that does nothing does not repeat old
    // events.
    events_.clear();
    if (!controller_ || current_.state < 0) return;
    const AnimatorController& g = controller_->Graph();
    const int stateCount = static_cast<int>(g.States().size());
    if (current_.state >= stateCount) return;

    // 1. Queued Play.
    if (pendingState_ >= 0 && pendingState_ < stateCount) {
        // A plain Play of the state already playing leaves its time and `entered` flag alone.
        // During a cross-fade, or with an explicit time, it restarts.
        bool carryOn = !pendingHasTime_ && !inTransition_ && pendingState_ == current_.state;
        if (!carryOn) {
            if (inTransition_ && next_.entered) Emit(EventKind::Exit, next_);
            if (current_.entered) Emit(EventKind::Exit, current_);
            current_ = Playing{};
            current_.state = pendingState_;
            current_.time = current_.prevTime = pendingHasTime_ ? pendingTime_ : 0.0f;
            inTransition_ = false;
        }
    }
    // An out-of-range request is dropped here too, not kept for a later frame.
    pendingState_ = -1;

    // 2. Advance; finish a cross-fade that has run its course.
    Advance(current_, dt);
    if (inTransition_) {
        Advance(next_, dt);
        fadeElapsed_ += dt;
        // A 0.25 second fade stepped by 0.1 completes on the third evaluation after it began. The
        // incoming state keeps its time and `entered` flag, so it gets an update below, not a
        // second enter, and may itself take a transition this frame.
        if (fadeElapsed_ >= fadeDuration_) {
            Emit(EventKind::Exit, current_);
            current_ = next_;
            inTransition_ = false;
        }
    }

    // 3. Transitions, from a state that has had its enter.
    if (!inTransition_ && current_.entered) {
        int t = FindTransition();
        if (t >= 0) {
            const AnimatorTransition& tr = g.Transitions()[static_cast<std::size_t>(t)];
            // Only the chosen transition's triggers are reset; others remain set until a
            // transition uses them.
            for (const AnimatorCondition& c : tr.conditions)
                if (g.Parameters()[static_cast<std::size_t>(c.parameter)].type ==
                    AnimatorParameterType::Trigger)
                    values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
            Playing dest;
            dest.state = tr.destination;
            if (tr.duration <= 0.0f) {
                // Exit is emitted before the overwrite, while the old state's final time is still
                // available.
                Emit(EventKind::Exit, current_);
                current_ = dest;
            } else {
                next_ = dest;
                inTransition_ = true;
                fadeElapsed_ = 0.0f;
                fadeDuration_ = tr.duration;
            }
        }
    }

    // 4. Enter or update whatever is playing now.
    Emit(current_.entered ? EventKind::Update : EventKind::Enter, current_);
    current_.entered = true;
    if (inTransition_) {
        Emit(next_.entered ? EventKind::Update : EventKind::Enter, next_);
        next_.entered = true;
    }
}

} // namespace engine
