#pragma once

#include "engine/animation/AnimatorStateInfo.h"

#include <cstdint>
#include <vector>

namespace engine {

class RuntimeAnimatorController;

// The run-time side of one animator's state machine: parameter values, the playing state, an
// optional cross-fade into the next state and a queued Play. Evaluate() advances time, takes
// transitions and lists the state-behaviour callbacks due this frame as events, in call order; the
// animator turns them into calls and samples poses. Nothing here allocates after Reset().
//
// Per evaluation:
//  1. a queued Play switches at once (states left get exit, the target enters this frame);
//  2. states entered earlier advance their normalised time by dt * speed / length; a cross-fade
//     whose duration has run out completes (the state faded out gets exit);
//  3. without a cross-fade in progress, the first transition that holds is taken (any-state ones
//     first, then the current state's in order); its triggers are consumed; a zero duration
//     switches at once (exit, then the new state enters at time 0), otherwise a cross-fade starts;
//  4. every state still playing gets enter (first evaluated frame, time 0) or update.
// A transition with neither conditions nor an exit time never fires (it would fire every frame).
class AnimatorStateMachine {
public:
    enum class EventKind { Enter, Update, Exit };
    struct Event {
        EventKind kind;
        AnimatorStateInfo info;
    };

    // Default state, default parameter values, no state entered yet. Null leaves it empty.
    void Reset(const RuntimeAnimatorController* controller);
    const RuntimeAnimatorController* Controller() const { return controller_; }

    int ParameterCount() const { return static_cast<int>(values_.size()); }
    float Value(int parameter) const { return values_[static_cast<std::size_t>(parameter)]; }
    void SetValue(int parameter, float value) { values_[static_cast<std::size_t>(parameter)] = value; }

    // Queued for the next evaluation. Without a time, a state already playing (and not fading
    // out) carries on; otherwise it starts at `normalizedTime`.
    void Play(int state);
    void Play(int state, float normalizedTime);

    void Evaluate(float dt);
    const std::vector<Event>& Events() const { return events_; }

    bool IsInTransition() const { return inTransition_; }
    // Weight of the next state in the cross-fade, 0..1 (0 without one).
    float TransitionWeight() const;
    AnimatorStateInfo CurrentInfo() const { return Info(current_); }
    AnimatorStateInfo NextInfo() const { return inTransition_ ? Info(next_) : AnimatorStateInfo{}; }
    // Where in its clip (seconds) a state at `normalizedTime` is: wrapped for loops, held at the
    // end otherwise.
    float ClipTime(int state, float normalizedTime) const;

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;     // normalised
        float prevTime = 0.0f; // before this evaluation's advance
        bool entered = false;
    };

    AnimatorStateInfo Info(const Playing& p) const;
    void Advance(Playing& p, float dt);
    int FindTransition() const;
    bool Holds(int transition) const;
    void Emit(EventKind kind, const Playing& p) { events_.push_back({kind, Info(p)}); }

    const RuntimeAnimatorController* controller_ = nullptr;
    std::vector<float> values_;
    std::vector<float> lengths_; // per state, seconds, > 0
    std::vector<Event> events_;
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    int pendingState_ = -1;
    bool pendingHasTime_ = false;
    float pendingTime_ = 0.0f;
};

} // namespace engine
