#include "engine/core/EngineState.h"

#include "engine/core/Assert.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// The attached stores, the current one last. Never destroyed: objects may reach their state
// during static destruction.
std::vector<EngineState*>& Attached() {
    static auto* attached = new std::vector<EngineState*>();
    return *attached;
}

EngineState& Loose() {
    static auto* loose = new EngineState();
    return *loose;
}
} // namespace

EngineState::~EngineState() {
    DestroyAll();
}

EngineState& EngineState::Current() noexcept {
    const auto& attached = Attached();
    return attached.empty() ? Loose() : *attached.back();
}

std::size_t EngineState::NextId() noexcept {
    static std::size_t next = 0;
    return next++;
}

void* EngineState::Make(std::size_t id, void* (*make)(), void (*destroy)(void*)) {
    if (slots_.size() <= id) slots_.resize(id + 1);
    // Made before it is stored: a constructor may reach other slots (and grow the list).
    void* object = make();
    slots_[id] = Slot{object, destroy};
    made_.push_back(id);
    return object;
}

void EngineState::DropSlot(std::size_t id) {
    if (id >= slots_.size() || !slots_[id].object) return;
    // Destroyed while still in its slot: a teardown that reaches its own state finds it.
    Slot slot = slots_[id];
    slot.destroy(slot.object);
    slots_[id] = Slot{};
    std::erase(made_, id);
}

void EngineState::DestroyAll() {
    // The objects first, while every subsystem they reach is still there; then the rest, last
    // made first; a destructor that reaches a slot again gets a fresh one, destroyed in turn.
    Drop<Runtime>();
    while (!made_.empty()) DropSlot(made_.back());
    slots_.clear();
}

void EngineState::Attach() {
    EngineState& loose = Loose();
    if (&loose != this) {
        slots_ = std::move(loose.slots_);
        made_ = std::move(loose.made_);
        loose.slots_.clear();
        loose.made_.clear();
    }
    Attached().push_back(this);
    attached_ = true;
}

void EngineState::Detach() {
    if (!attached_) return;
    // Destroyed as the current store: destructors reach their own engine's state.
    MakeCurrent();
    auto& attached = Attached();
    DestroyAll();
    FR_ASSERT(attached.back() == this, "a store ending is current");
    attached.pop_back();
    attached_ = false;
}

void EngineState::MakeCurrent() {
    if (!attached_) return;
    auto& attached = Attached();
    std::erase(attached, this);
    attached.push_back(this);
}

void EngineState::ClearLoose() {
    Loose().DestroyAll();
}

} // namespace engine
