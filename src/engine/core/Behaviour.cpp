/*
 * Carries a script through its life: it awakens, joins and leaves the Runtime's passes, and keeps
 * its coroutines and delayed calls. Component::Reconcile drives it, calling ReconcileExtra first
 * and then the enabled or disabled hook if the live state changed. Routines and delayed calls are
 * shared with the Runtime, so ending one means killing it or setting its cancelled flag, not just
 * dropping it from the lists here.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Guarded.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

// Runtime state (routines, pass slots, awake/start flags) is never copied.
Behaviour::Behaviour() : Component(Kind::Behaviour), order_(Runtime::Get().NextOrder()) {}

Behaviour::Behaviour(const Behaviour& other)
    : Component(other), methods_(other.methods_), order_(Runtime::Get().NextOrder()),
      passMask_(other.passMask_) {}

Behaviour::~Behaviour() {
    Runtime& rt = Runtime::Get();
    // A slot of -1 means not in that pass; the passes were given a raw pointer, so those still
    // joined must be left before the memory goes.
    for (int p = 0; p < detail::kPassCount; ++p)
        if (slot_[p] != -1) rt.RemoveFromPass(this, static_cast<detail::Pass>(p));
    KillRoutines();
    for (auto& inv : invokes_) inv->cancelled = true;
}

void Behaviour::ReconcileExtra(bool objectLive) {
    if (!objectLive) {
        KillRoutines();
        return;
    }
    if (!awoken_) {
        // Set before the call, so an Awake that leads back into Reconcile cannot run twice. Only
        // the object's state counts here: a disabled behaviour on a live object still awakens.
        awoken_ = true;
        Guarded([&] { Awake(); });
    }
}

void Behaviour::OnEnabledInHierarchy() {
    Runtime& rt = Runtime::Get();
    // A passMask_ of 0b0110 joins the Update and LateUpdate passes only; the event bits, 4 and 5,
    // lie beyond this loop.
    for (int p = 0; p < detail::kPassCount; ++p)
        if (passMask_ & (1u << p)) rt.AddToPass(this, static_cast<detail::Pass>(p));
    if (!started_) rt.QueueStart(this);
    Guarded([&] { OnEnable(); });
}

void Behaviour::OnDisabledInHierarchy() {
    Runtime& rt = Runtime::Get();
    for (int p = 0; p < detail::kPassCount; ++p)
        if (slot_[p] != -1) rt.RemoveFromPass(this, static_cast<detail::Pass>(p));
    // Disabling alone leaves routines running; ReconcileExtra kills them when the object itself
    // stops being live.
    Guarded([&] { OnDisable(); });
}

void Behaviour::Teardown() {
    if (awoken_) Guarded([&] { OnDestroy(); });
    KillRoutines();
    for (auto& inv : invokes_) inv->cancelled = true;
    invokes_.clear();
}

// --- routines ---------------------------------------------------------------------------

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // After Release the coroutine frame is this code's to free, hence the destroy on each refused
    // start.
    auto h = routine.Release();
    if (!h) return {};
    if (dying_ || !object_ || !object_->IsLiveInHierarchy()) {
        Log::Error("StartRoutine: '" + Name() + "' is not active; the routine is not started");
        h.destroy();
        return {};
    }
    return StartOwned(h);
}

RoutineHandle Behaviour::StartOwned(std::coroutine_handle<detail::RoutinePromise> h) {
    detail::RoutinePromise& promise = h.promise();
    Behaviour* bound = promise.boundBehaviour;
    // A control block without a live target means the routine was bound to something now gone;
    // without a control block it was never bound, which is allowed.
    const bool boundGone = promise.boundTo.Control() && !promise.boundTo;
    const bool boundAsleep =
        bound && (bound->dying_ || !bound->object_ || !bound->object_->IsLiveInHierarchy());
    if (boundGone || boundAsleep) {
        Log::Error("StartRoutine: the object the routine belongs to is gone or not active; the routine is "
                   "not started");
        h.destroy();
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = h;
    state->owner = this;
    state->seq = Runtime::Get().NextSeq();
    promise.state = state.get();
    routines_.push_back(state);
    if (bound && bound != this) {
        std::erase_if(bound->boundRoutines_, [](const std::weak_ptr<detail::RoutineState>& w) {
            auto r = w.lock();
            return !r || r->dead;
        });
        bound->boundRoutines_.push_back(state);
    }
    // Runs the body at once, so the state must already be listed: the body may stop this
    // behaviour's routines before it first suspends.
    Runtime::Resume(state);
    return RoutineHandle(state);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    auto& s = handle.State();
    if (!s || s->dead) return;
    if (s->owner != this) {
        Log::Error("StopRoutine: the routine does not belong to '" + Name() + "'");
        return;
    }
    Runtime::Kill(s.get());
}

void Behaviour::StopAllRoutines() {
    KillRoutines();
}

// If A runs B's routine, it sits in A's routines_ and B's boundRoutines_, so either side can kill
// it. Each list is moved out first because a kill can run destructors that change it.
void Behaviour::KillRoutines() {
    if (!boundRoutines_.empty()) {
        auto bound = std::move(boundRoutines_);
        boundRoutines_.clear();
        for (auto& w : bound)
            if (auto r = w.lock()) Runtime::Kill(r.get());
    }
    if (routines_.empty()) return;
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& s : list) s->owner = nullptr;
    for (auto& s : list) Runtime::Kill(s.get());
}

// --- delayed calls ----------------------------------------------------------------------

void Behaviour::Invoke(std::string_view name, float delay) {
    ScheduleInvoke(name, delay, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
    // A rate of -2 becomes 0, which means a single call.
    ScheduleInvoke(name, delay, rate > 0 ? rate : 0.0f);
}

void Behaviour::ScheduleInvoke(std::string_view name, float delay, float rate) {
    auto it = std::find_if(methods_.begin(), methods_.end(), [&](auto& m) { return m.first == name; });
    if (it == methods_.end()) {
        Log::Error("Invoke: '" + Name() + "' has no method named '" + std::string(name) + "'");
        return;
    }
    if (dying_ || !IsAlive()) return;
    Runtime& rt = Runtime::Get();
    auto inv = std::make_shared<detail::InvokeState>();
    inv->owner = Ref<Behaviour>(this);
    inv->method = it->second;
    inv->name = it->first;
    inv->rate = rate;
    invokes_.push_back(inv);
    rt.QueueInvoke(std::move(inv), delay);
}

void Behaviour::CancelInvoke() {
    for (auto& inv : invokes_) inv->cancelled = true;
    invokes_.clear();
}

void Behaviour::CancelInvoke(std::string_view name) {
    std::erase_if(invokes_, [&](auto& inv) {
        if (inv->name != name) return false;
        // Erasing the entry here would not reach the queue's share of it; the flag does.
        inv->cancelled = true;
        return true;
    });
}

bool Behaviour::IsInvoking() const {
    return !invokes_.empty();
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](auto& inv) { return inv->name == name; });
}

} // namespace engine
