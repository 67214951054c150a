#pragma once

#include "engine/core/Component.h"
#include "engine/core/PhysicsEvents.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct InvokeState;
class PassList;
enum Pass : std::uint8_t { kFixedPass = 0, kUpdatePass = 1, kLatePass = 2, kGuiPass = 3, kPassCount = 4 };
// Bits after the passes in a behaviour's callback mask.
inline constexpr std::uint8_t kTriggerEventsBit = 1u << 4;
inline constexpr std::uint8_t kCollisionEventsBit = 1u << 5;
} // namespace detail

// Base of scripts. The engine calls the virtuals below by the rules of the engine behaviour
// document: Awake once when the object is first active; OnEnable/OnDisable when the behaviour
// becomes live / stops being live; Start once before the first FixedUpdate/Update/LateUpdate;
// OnDestroy only if Awake ran. Physics delivers the trigger and collision callbacks also to
// disabled behaviours. Exceptions thrown by a callback are logged and do not stop the frame.
//
// Per-frame passes only visit behaviours whose type overrides that callback (AddComponent<T>
// checks this at compile time), so idle behaviours cost nothing per frame; physics delivers
// trigger and collision events only to types that override some callback of that kind.
class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionStay(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnGui() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    using Method = void (Behaviour::*)();

    bool HasAwoken() const noexcept { return awoken_; }
    bool WantsTriggerEvents() const noexcept { return passMask_ & detail::kTriggerEventsBit; }
    bool WantsCollisionEvents() const noexcept { return passMask_ & detail::kCollisionEventsBit; }
    bool HasStarted() const noexcept { return started_; }

    // --- timed routines -------------------------------------------------------------------
    // Runs the body up to its first suspension now. On an object that is not active in the
    // hierarchy it logs an error, drops the routine and returns an empty handle. A member routine
    // of another behaviour (`a->StartRoutine(b->Grow())`) is tied to both: it stops when either is
    // destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of this behaviour (a running one is destroyed once it suspends).
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const noexcept { return routines_.size(); }

    // --- delayed calls by name ------------------------------------------------------------
    // Register callable methods once (the constructor or Awake is a good place); copies made by
    // Instantiate keep the table.
    template <class T> void RegisterMethod(std::string name, void (T::*method)()) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        methods_.emplace_back(std::move(name), static_cast<Method>(method));
    }
    // Calls the method after `delay` scaled seconds, in the routine pass; repeats every `rate`
    // seconds when rate > 0. Not stopped by disabling or deactivating. Unknown name: logs an error.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Overriding engine behaviours (animators, UI) must call these bases.
protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;

private:
    friend class Runtime;
    friend class detail::PassList;
    friend class SceneObject;
    friend struct detail::RoutinePromise;
    friend struct detail::RoutineState;

    void ReconcileExtra(bool objectLive) override;
    void Teardown() override;
    void KillRoutines();
    void ScheduleInvoke(std::string_view name, float delay, float rate);
    RoutineHandle StartOwned(std::coroutine_handle<detail::RoutinePromise> h);

    std::vector<std::pair<std::string, Method>> methods_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    // Member routines of this behaviour run by other behaviours: they die with this one too.
    std::vector<std::weak_ptr<detail::RoutineState>> boundRoutines_;
    std::vector<std::shared_ptr<detail::InvokeState>> invokes_;
    std::uint64_t order_ = 0; // pass order: creation order, renumbered in scene order after a scene build
    std::uint8_t passMask_ = 0x3F; // which per-frame and event callbacks the concrete type overrides
    int slot_[detail::kPassCount] = {-1, -1, -1, -1};
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

namespace detail {

// Bit i set when T overrides the callback of pass i. An inaccessible override counts as one.
template <class T> constexpr std::uint8_t PassMaskOf() {
    std::uint8_t m = 0;
    if constexpr (!requires { &T::FixedUpdate; })
        m |= 1u << kFixedPass;
    else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
        m |= 1u << kFixedPass;
    if constexpr (!requires { &T::Update; })
        m |= 1u << kUpdatePass;
    else if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
        m |= 1u << kUpdatePass;
    if constexpr (!requires { &T::LateUpdate; })
        m |= 1u << kLatePass;
    else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
        m |= 1u << kLatePass;
    if constexpr (!requires { &T::OnGui; })
        m |= 1u << kGuiPass;
    else if constexpr (!std::is_same_v<decltype(&T::OnGui), void (Behaviour::*)()>)
        m |= 1u << kGuiPass;
    using OnTrigger = void (Behaviour::*)(Collider&);
    using OnCollision = void (Behaviour::*)(Collision&);
    if constexpr (
        !requires { &T::OnTriggerEnter; } || !requires { &T::OnTriggerStay; } ||
        !requires { &T::OnTriggerExit; })
        m |= kTriggerEventsBit;
    else if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger> ||
                       !std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger> ||
                       !std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>)
        m |= kTriggerEventsBit;
    if constexpr (
        !requires { &T::OnCollisionEnter; } || !requires { &T::OnCollisionStay; } ||
        !requires { &T::OnCollisionExit; })
        m |= kCollisionEventsBit;
    else if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision> ||
                       !std::is_same_v<decltype(&T::OnCollisionStay), OnCollision> ||
                       !std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>)
        m |= kCollisionEventsBit;
    return m;
}

} // namespace detail

} // namespace engine
