/*
 * Plays a controller on a scene object: it steps the state machine, tells the state behaviours
 * what happened, samples the clips and writes the result to the transforms. Live animators
 * register in a list held by EngineState, which EvaluateAll walks in id order. Prepare resets the
 * machine and clones the behaviours as soon as a controller is set, while Bind waits for the next
 * evaluation to resolve the clip paths. Parameter calls only store values in the machine.
 */
#include "engine/animation/Animator.h"
#include "engine/core/EngineState.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// Live animators in creation order. Animators that go live during the animation step wait in
// `pending` for the next step; those that stop leave a hole so the running loop stays valid.
struct LiveAnimators {
    // Sorted by id; entries can be null while a pass is running.
    std::vector<Animator*> items;
    std::vector<Animator*> pending;
    bool running = false;

    static bool Earlier(const Animator* a, const Animator* b) { return a->Id() < b->Id(); }
    // The order follows ids, not the time of enabling: an animator with id 5 that is enabled again
    // goes back between 3 and 8.
    void Insert(Animator* a) { items.insert(std::upper_bound(items.begin(), items.end(), a, Earlier), a); }
    void Commit() {
        // Holes must go before the inserts, because the search compares ids through the stored
        // pointers.
        std::erase(items, nullptr);
        for (Animator* a : pending) Insert(a);
        pending.clear();
    }
};

LiveAnimators& Live() {
    return EngineState::Get<LiveAnimators>();
}

// Returns whether the id was already recorded, and records it if not, so a warning guarded by it
// appears once per id.
bool Seen(std::vector<std::uint32_t>& seen, std::uint32_t id) {
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) return true;
    seen.push_back(id);
    return false;
}

// Calls made by hash carry an empty name, so the message shows the number instead.
std::string Quoted(std::string_view name, std::uint32_t id) {
    return name.empty() ? "with hash " + std::to_string(id) : "'" + std::string(name) + "'";
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

// Only the controller is taken over. Targets and defaults start empty, because the copy has to
// resolve the paths below its own object.
Animator::Animator(const Animator& other) : Component(other), controller_(other.controller_) {
    Prepare();
}

Animator::~Animator() {
    // A destroyed live component gets OnDisabledInHierarchy first; this is for safety only.
    auto& live = Live();
    std::replace(live.items.begin(), live.items.end(), this, static_cast<Animator*>(nullptr));
    std::erase(live.pending, this);
}

void Animator::OnEnabledInHierarchy() {
    auto& live = Live();
    if (live.running)
        live.pending.push_back(this);
    else
        live.Insert(this);
}

void Animator::OnDisabledInHierarchy() {
    auto& live = Live();
    // An animator enabled and disabled again within one pass is still in pending and has to leave
    // that list too.
    std::erase(live.pending, this);
    if (live.running)
        std::replace(live.items.begin(), live.items.end(), this, static_cast<Animator*>(nullptr));
    else
        std::erase(live.items, this);
}

void Animator::EvaluateAll(float deltaTime) {
    auto& live = Live();
    // A nested call from a callback would commit changes to the list the outer loop is walking, so
    // it returns at once.
    if (live.running) return;
    live.Commit();
    live.running = true;
    // The slot is read afresh on each round, since a callback of an earlier animator may have
    // emptied it.
    for (std::size_t i = 0; i < live.items.size(); ++i)
        if (Animator* a = live.items[i]) a->Evaluate(deltaTime);
    live.running = false;
    live.Commit();
}

// --- controller --------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    // Swapping now would destroy the behaviours Dispatch is calling. If callbacks ask for several
    // swaps in one evaluation, the last one wins.
    if (evaluating_) {
        deferred_ = std::move(controller);
        // The flag is needed beside the pointer because null is a valid request: it takes the
        // controller away.
        hasDeferred_ = true;
        return;
    }
    if (controller == controller_) return;
    controller_ = std::move(controller);
    Prepare();
}

// Runs at assignment, so parameters can be set and behaviours fetched before the first evaluation.
// Target binding is only marked stale here.
void Animator::Prepare() {
    machine_.Reset(controller_.get());
    preparedVersion_ = controller_ ? controller_->Version() : 0;
    bound_ = false;
    behaviours_.clear();
    stateBehaviours_.clear();
    if (!controller_) return;
    for (const AnimatorState& s : controller_->Graph().States()) {
        // The behaviours of all states share one array. States with 2, 0 and 1 slots get the
        // ranges [0, 2), [2, 2) and [2, 3).
        int first = static_cast<int>(behaviours_.size());
        for (const StateBehaviourSlot& slot : s.behaviours)
            behaviours_.push_back(slot.clone(*slot.prototype));
        stateBehaviours_.emplace_back(first, static_cast<int>(behaviours_.size()));
    }
}

// Picks up edits such as a parameter added after assignment. The price is a full Prepare, so the
// current state and the values set so far are lost.
void Animator::Sync() {
    if (controller_ && controller_->Version() != preparedVersion_) Prepare();
}

// Finds or adds the table entry for a path and returns its index, or -1 if no transform is found.
// A failed entry stays in the table, so a later bind tries the path again.
int Animator::TargetFor(std::string_view path, const AnimationClip& clip) {
    int index = -1;
    for (std::size_t i = 0; i < targets_.size() && index < 0; ++i)
        if (targets_[i].path == path) index = static_cast<int>(i);
    if (index < 0) {
        index = static_cast<int>(targets_.size());
        // targets_, defaults_ and defaultEulers_ share one index, so they grow together.
        targets_.push_back({std::string(path), Ref<Transform>()});
        defaults_.transforms.emplace_back();
        defaultEulers_.emplace_back();
    }
    Target& t = targets_[static_cast<std::size_t>(index)];
    // Defaults are captured only when the transform is resolved. Binding a second controller in
    // mid-animation therefore does not mistake an animated pose for the default.
    if (!t.transform) {
        Transform* found = path.empty() ? &GetTransform() : GetTransform().Find(path);
        if (!found) {
            if (std::find(warnedPaths_.begin(), warnedPaths_.end(), path) == warnedPaths_.end()) {
                warnedPaths_.emplace_back(path);
                Log::Warning("Animator on '" + Name() + "': clip '" + clip.Name() + "' animates '" +
                             std::string(path) + "', which is not below the animator's object");
            }
            return -1;
        }
        t.transform = Ref<Transform>(found);
        TransformPose& d = defaults_.transforms[static_cast<std::size_t>(index)];
        d = {found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
        defaultEulers_[static_cast<std::size_t>(index)] = d.rotation.EulerAngles();
    }
    return index;
}

void Animator::Bind() {
    bound_ = true;
    active_.clear();
    stateClips_.clear();
    if (!controller_) return;
    int states = static_cast<int>(controller_->Graph().States().size());
    for (int i = 0; i < states; ++i) {
        StateClip sc;
        sc.clip = controller_->Clip(i);
        if (sc.clip) {
            for (const AnimationClip::Track& track : sc.clip->Tracks()) {
                int target = TargetFor(track.path, *sc.clip);
                sc.trackTargets.push_back(target);
                // Several clips can drive the same target; listing it once means it is written
                // once per evaluation.
                if (target >= 0 && std::find(active_.begin(), active_.end(), target) == active_.end())
                    active_.push_back(target);
            }
        }
        // Added even when the state has no clip, so that stateClips_ can be indexed by state.
        stateClips_.push_back(std::move(sc));
    }
    // The poses are sized after the loop because TargetFor may have added targets.
    pose_.Resize(targets_.size());
    nextPose_.Resize(targets_.size());
}

// --- evaluation --------------------------------------------------------------------------------

void Animator::Evaluate(float deltaTime) {
    // The evaluating_ check keeps a callback from evaluating its own animator again.
    if (evaluating_ || !IsLive() || !controller_) return;
    // Sync may clear bound_, so it has to come before the bind check.
    Sync();
    if (!bound_) Bind();
    evaluating_ = true;
    machine_.Evaluate(deltaTime);
    Dispatch();
    SamplePose();
    WritePose();
    // Must be cleared before the deferred swap, or SetController would only defer it again.
    evaluating_ = false;
    if (hasDeferred_) {
        hasDeferred_ = false;
        SetController(std::move(deferred_));
        deferred_.reset();
    }
}

// Hands the machine's events, in their recorded order, to the behaviours of the state each event
// names.
void Animator::Dispatch() {
    const auto& events = machine_.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const AnimatorStateMachine::Event& e = events[i];
        if (e.info.stateIndex < 0 || e.info.stateIndex >= static_cast<int>(stateBehaviours_.size())) continue;
        auto [first, last] = stateBehaviours_[static_cast<std::size_t>(e.info.stateIndex)];
        for (int b = first; b < last; ++b) {
            StateBehaviour& sb = *behaviours_[static_cast<std::size_t>(b)];
            // Caught per callback, so after a std::exception the remaining callbacks and the pose
            // still run.
            try {
                switch (e.kind) {
                case AnimatorStateMachine::EventKind::Enter:
                    sb.OnStateEnter(*this, e.info, 0);
                    break;
                case AnimatorStateMachine::EventKind::Update:
                    sb.OnStateUpdate(*this, e.info, 0);
                    break;
                case AnimatorStateMachine::EventKind::Exit:
                    sb.OnStateExit(*this, e.info, 0);
                    break;
                }
            } catch (const std::exception& ex) {
                Log::Exception(ex);
            }
        }
    }
}

void Animator::SamplePose() {
    auto sample = [&](const AnimatorStateInfo& info, AnimationPose& out) {
        const StateClip* sc = info.stateIndex >= 0 && info.stateIndex < static_cast<int>(stateClips_.size())
                                  ? &stateClips_[static_cast<std::size_t>(info.stateIndex)]
                                  : nullptr;
        // A state without a clip gives the default pose, so a transition into it brings the
        // targets back to rest.
        if (sc && sc->clip)
            AnimationPose::Sample(*sc->clip, sc->trackTargets,
                                  machine_.ClipTime(info.stateIndex, info.normalizedTime), defaults_,
                                  defaultEulers_, out);
        else
            out.transforms = defaults_.transforms;
    };
    sample(machine_.CurrentInfo(), pose_);
    if (machine_.IsInTransition()) {
        sample(machine_.NextInfo(), nextPose_);
        // The blend goes back into pose_. At weight 0.25, a position of 2 in the current state and
        // 6 in the next gives 3.
        AnimationPose::Blend(pose_, nextPose_, machine_.TransitionWeight(), pose_);
    }
}

void Animator::WritePose() {
    // active_ covers the clips of all states, so a target the current clip leaves out is written
    // back to its default. A target that only an earlier controller animated is not listed and
    // keeps its last pose.
    for (int t : active_) {
        Transform* tr = targets_[static_cast<std::size_t>(t)].transform.Get();
        if (!tr) continue;
        const TransformPose& p = pose_.transforms[static_cast<std::size_t>(t)];
        tr->SetLocalPose(p.position, p.rotation, p.scale);
    }
}

// --- parameters and states ---------------------------------------------------------------------

int Animator::Parameter(std::uint32_t id, std::string_view name, AnimatorParameterType type, bool readBool) {
    Sync();
    int p = controller_ ? controller_->Graph().FindParameter(id) : -1;
    if (p < 0) {
        if (!Seen(warnedParameters_, id))
            Log::Warning("Animator on '" + Name() + "': no parameter " + Quoted(name, id) +
                         (controller_ ? "" : " (no controller assigned)"));
        return -1;
    }
    AnimatorParameterType actual = controller_->Graph().Parameters()[static_cast<std::size_t>(p)].type;
    // A trigger may be read as a bool, but SetBool passes readBool as false and so cannot set one.
    bool fits = actual == type || (readBool && actual == AnimatorParameterType::Trigger);
    if (!fits) {
        // The list is shared with the warning for unknown names, so an id warns once, whichever
        // case comes first.
        if (!Seen(warnedParameters_, id))
            Log::Warning("Animator on '" + Name() + "': parameter " + Quoted(name, id) + " is a " +
                         TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    return p;
}

void Animator::SetFloat(std::uint32_t id, float value, std::string_view name) {
    int p = Parameter(id, name, AnimatorParameterType::Float, false);
    if (p >= 0) machine_.SetValue(p, value);
}

void Animator::SetBool(std::uint32_t id, bool value, std::string_view name) {
    int p = Parameter(id, name, AnimatorParameterType::Bool, false);
    // The machine stores every value set here as a float; bools and triggers use 1 and 0.
    if (p >= 0) machine_.SetValue(p, value ? 1.0f : 0.0f);
}

void Animator::SetTrigger(std::uint32_t id, std::string_view name) {
    int p = Parameter(id, name, AnimatorParameterType::Trigger, false);
    if (p >= 0) machine_.SetValue(p, 1.0f);
}

void Animator::ResetTrigger(std::uint32_t id, std::string_view name) {
    int p = Parameter(id, name, AnimatorParameterType::Trigger, false);
    if (p >= 0) machine_.SetValue(p, 0.0f);
}

float Animator::GetFloat(std::uint32_t id, std::string_view name) {
    int p = Parameter(id, name, AnimatorParameterType::Float, false);
    return p >= 0 ? machine_.Value(p) : 0.0f;
}

bool Animator::GetBool(std::uint32_t id, std::string_view name) {
    int p = Parameter(id, name, AnimatorParameterType::Bool, true);
    return p >= 0 && machine_.Value(p) != 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->Graph().FindParameter(StringToHash(name)) >= 0;
}

void Animator::Play(std::uint32_t id, std::string_view name, bool hasTime, float normalizedTime) {
    Sync();
    int s = controller_ ? controller_->Graph().FindState(id) : -1;
    if (s < 0) {
        if (!Seen(warnedStates_, id))
            Log::Warning("Animator on '" + Name() + "': no state " + Quoted(name, id) +
                         (controller_ ? "" : " (no controller assigned)"));
        return;
    }
    // hasTime tells "no time given" apart from 0, which is a valid place to restart.
    if (hasTime)
        machine_.Play(s, normalizedTime);
    else
        machine_.Play(s);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layerIndex) const {
    return layerIndex == 0 ? machine_.CurrentInfo() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layerIndex) const {
    return layerIndex == 0 ? machine_.NextInfo() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    return layerIndex == 0 && machine_.IsInTransition();
}

} // namespace engine
