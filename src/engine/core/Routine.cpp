/*
 * Turns what a routine awaits into bookkeeping for the Runtime. A timed wait is filed through
 * Runtime::Wait, while waiting for another routine adds the waiter to that routine's joiners, from
 * where the Runtime picks it up when the other ends. A Routine owns its coroutine frame until
 * Release hands it on; from then on RoutineState destroys it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::WaitAwaiter::await_suspend(std::coroutine_handle<>) const {
    Runtime::Get().Wait(state, kind, seconds);
}

RoutinePromise::JoinAwaiter RoutinePromise::await_transform(Routine&& child) {
    auto h = child.Release();
    if (!h) return {state, nullptr};
    // With no owner left, or once a stop was requested, the child never starts: its frame is
    // destroyed here and the null join completes at once.
    if (!state || !state->owner || state->stopRequested) {
        h.destroy();
        return {state, nullptr};
    }
    RoutineHandle started = state->owner->StartOwned(h);
    return {state, started.State(), true};
}

RoutinePromise::JoinAwaiter RoutinePromise::await_transform(const RoutineHandle& other) noexcept {
    return {state, other.State()};
}

bool RoutinePromise::JoinAwaiter::await_ready() const noexcept {
    return !other || other->dead;
}

void RoutinePromise::JoinAwaiter::await_suspend(std::coroutine_handle<>) const {
    ++state->token;
    other->joiners.push_back(state->shared_from_this());
    // Lets Kill reach the child when the waiter is stopped.
    if (nested) state->awaited = other;
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

} // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

RoutineHandle::RoutineHandle(const RoutineHandle& o) noexcept {
    // Instantiate copies components; a copy must not control the original's routine.
    if (!detail::CloneContext::Active()) s_ = o.s_;
}

bool RoutineHandle::IsRunning() const noexcept {
    return s_ && !s_->dead;
}

} // namespace engine
