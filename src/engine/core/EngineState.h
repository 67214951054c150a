#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The mutable state of one engine: one slot per subsystem (the runtime, the input feed, the
// prefs store, the physics system, ...), each made on first use and destroyed with its store, the
// last made first. The Engine owns the current store; the facades (Time, Input, Prefs, ...) reach
// their slot through Get<T>() and so always see the engine alive now.
//
// With no engine alive a loose store stands in: what is set up there before an engine (a data
// folder, a seed) is taken over by the next engine, and everything goes when that engine ends.
class EngineState {
public:
    EngineState() = default;
    ~EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    // The current store: the live engine's, or the loose one.
    static EngineState& Current() noexcept;
    // The current store's T, made on first use.
    template <class T> static T& Get() {
        EngineState& s = Current();
        const std::size_t id = IdOf<T>();
        if (id < s.slots_.size() && s.slots_[id].object) return *static_cast<T*>(s.slots_[id].object);
        return *static_cast<T*>(s.Make(
            id, [] { return static_cast<void*>(new T()); }, [](void* p) { delete static_cast<T*>(p); }));
    }
    // Destroys this store's T now, if it has one (the next Get makes a fresh one).
    template <class T> void Drop() { DropSlot(IdOf<T>()); }

    // Takes over the loose store's slots and makes this store current (an engine starting).
    void Attach();
    // Destroys every slot, then the store attached before it is current again (an engine ending).
    void Detach();
    // Makes this attached store the current one: an engine ending before a later one (a test
    // replacing its engine) tears down its own objects, not the later engine's.
    void MakeCurrent();
    // Destroys the loose store's slots (a test starting from nothing). No engine may be alive.
    static void ClearLoose();

private:
    struct Slot {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    static std::size_t NextId() noexcept;
    template <class T> static std::size_t IdOf() noexcept {
        static const std::size_t id = NextId();
        return id;
    }
    void* Make(std::size_t id, void* (*make)(), void (*destroy)(void*));
    void DropSlot(std::size_t id);
    void DestroyAll();

    std::vector<Slot> slots_;       // by slot id
    std::vector<std::size_t> made_; // slot ids in the order they were made
    bool attached_ = false;
};

} // namespace engine
