#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;

// What a routine can wait for (`co_await NextFrame{}` and so on).
struct NextFrame {}; // the routine pass of the next frame
struct Seconds {
    float seconds = 0;
}; // scaled game time; 0 means the next frame
struct RealSeconds {
    float seconds = 0;
};                   // unscaled time
struct FixedStep {}; // after the next physics step

class Routine;
class RoutineHandle;

namespace detail {

struct RoutineState;

struct RoutinePromise {
    RoutineState* state = nullptr;
    std::exception_ptr error;
    // The object a member routine belongs to (its body uses `this`): the routine dies with it.
    Ref<Object> boundTo;
    Behaviour* boundBehaviour = nullptr;

    RoutinePromise() noexcept = default;
    // The compiler hands the promise the coroutine's parameters; for a member routine the first
    // one is the object itself.
    template <class Self, class... Rest> explicit RoutinePromise(Self& self, Rest&...) noexcept {
        using T = std::remove_cvref_t<Self>;
        if constexpr (std::is_base_of_v<Object, T>) Bind(const_cast<T&>(static_cast<const T&>(self)));
    }
    template <class T> void Bind(T& self) noexcept {
        boundTo = Ref<Object>(static_cast<Object*>(&self));
        if constexpr (std::is_base_of_v<Behaviour, T>) boundBehaviour = &self;
    }

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct WaitAwaiter {
        RoutineState* state;
        int kind;
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame) noexcept { return {state, 0, 0.0}; }
    WaitAwaiter await_transform(Seconds s) noexcept { return {state, 1, s.seconds}; }
    WaitAwaiter await_transform(RealSeconds s) noexcept { return {state, 2, s.seconds}; }
    WaitAwaiter await_transform(FixedStep) noexcept { return {state, 3, 0.0}; }

    struct JoinAwaiter {
        RoutineState* state;
        std::shared_ptr<RoutineState> other;
        bool nested = false; // started by this await: stopping the waiter stops it too
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };
    // Starts the routine on the same owner and waits until it finishes; stopping the waiting
    // routine stops this one too.
    JoinAwaiter await_transform(Routine&& child);
    // Waits for an already running routine (of any owner); stopping the waiter leaves it running.
    JoinAwaiter await_transform(const RoutineHandle& other) noexcept;
};

} // namespace detail

// A timed routine: a coroutine returning Routine. It does nothing until handed to
// Behaviour::StartRoutine, which runs its body at once up to the first co_await. Take parameters
// by value: a reference parameter dangles after the first suspension.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    Routine() noexcept = default;
    explicit Routine(std::coroutine_handle<promise_type> h) noexcept : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    std::coroutine_handle<promise_type> Release() noexcept {
        auto h = h_;
        h_ = nullptr;
        return h;
    }

private:
    std::coroutine_handle<promise_type> h_;
};

// Names a started routine: stop it, ask whether it still runs, or co_await it from another
// routine. Copies made by Instantiate are empty: routines are never copied.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) noexcept : s_(std::move(s)) {}
    RoutineHandle(const RoutineHandle& o) noexcept;
    RoutineHandle& operator=(const RoutineHandle& o) noexcept = default;
    RoutineHandle(RoutineHandle&&) noexcept = default;
    RoutineHandle& operator=(RoutineHandle&&) noexcept = default;

    // True until the routine finished, was stopped or its owner died.
    bool IsRunning() const noexcept;
    explicit operator bool() const noexcept { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const noexcept { return s_ == o.s_; }
    const std::shared_ptr<detail::RoutineState>& State() const noexcept { return s_; }

private:
    std::shared_ptr<detail::RoutineState> s_;
};

namespace detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<RoutinePromise> handle;
    Behaviour* owner = nullptr;
    std::weak_ptr<RoutineState> awaited; // the nested routine this one waits for: stopped with it
    std::uint64_t seq = 0;               // start order: ties in the routine pass
    std::uint32_t token = 0;             // bumped on every resume: stale wait entries are ignored
    bool running = false;                // inside resume()
    bool stopRequested = false;          // stopped while running: destroyed after it suspends
    bool dead = false;                   // finished or stopped for good
    std::vector<std::shared_ptr<RoutineState>> joiners; // routines waiting for this one
    ~RoutineState();
};

// Views dangle like references once the caller's statement has ended.
template <class T> inline constexpr bool kViewDangles = false;
template <class C, class Tr> inline constexpr bool kViewDangles<std::basic_string_view<C, Tr>> = true;
template <class T, std::size_t N> inline constexpr bool kViewDangles<std::span<T, N>> = true;

template <class T> constexpr bool ParameterIsSafe() {
    return !std::is_reference_v<T> && !kViewDangles<std::remove_cv_t<T>>;
}
template <class T, class = void> struct IsComplete : std::false_type {};
template <class T> struct IsComplete<T, decltype(void(sizeof(T)))> : std::true_type {};

// The first parameter may be the engine object of a member routine: the routine is bound to it.
// A member of another class would hold a `this` nothing watches. A lambda's closure is still
// incomplete inside its body and passes: give routine lambdas no captures.
template <class First> constexpr bool FirstParameterIsSafe() {
    using C = std::remove_cvref_t<First>;
    if constexpr (!std::is_lvalue_reference_v<First>)
        return ParameterIsSafe<First>();
    else if constexpr (!std::is_class_v<C>)
        return false;
    else if constexpr (!IsComplete<C>::value)
        return true;
    else
        return std::is_base_of_v<Object, C>;
}

} // namespace detail

} // namespace engine

// Routines keep running after the caller's statement ended: a reference or view parameter would
// dangle, so taking one is a compile error (take it by value), and so is a member routine of a
// class that is not an engine object (nothing would notice its `this` going away).
template <class... Args> struct std::coroutine_traits<engine::Routine, Args...> {
    using promise_type = engine::detail::RoutinePromise;
};
template <class First, class... Rest> struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert(engine::detail::FirstParameterIsSafe<First>(),
                  "a routine parameter would dangle after the first suspension: take it by value");
    static_assert((engine::detail::ParameterIsSafe<Rest>() && ...),
                  "a routine parameter would dangle after the first suspension: take it by value");
    using promise_type = engine::detail::RoutinePromise;
};
