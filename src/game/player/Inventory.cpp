/*
 * Keeps the carried pieces as an ordered list plus a cursor, topPos, that marks the next free
 * slot. Adding parents a piece at the cursor and moves it up; removing by reference or from the
 * bottom leaves gaps until a refresh restarts the cursor and deals slots out again in list order.
 * A caller that removes several pieces can therefore skip the refresh on each and ask for one at
 * the end.
 */
#include "game/player/Inventory.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "game/player/Iron.h"

#include <algorithm>

// From slot 0, two calls with increase return y = 0 and y = 0.3 and leave topPos at 0.6.
engine::Vector3 Inventory::GetTopPos(bool increase) {
    const engine::Vector3 slot = topPos;
    if (increase) topPos += engine::Vector3(0, kSlotHeight, 0);
    return slot;
}

bool Inventory::Contains(const engine::SceneObject* piece) const {
    return std::any_of(Objects.begin(), Objects.end(), [piece](const auto& o) { return o.Get() == piece; });
}

void Inventory::AddInventory(engine::SceneObject* inventory) {
    if (!inventory || Contains(inventory)) return;
    engine::Transform& piece = inventory->GetTransform();
    // Parented first, because the slot is a position local to the stack.
    piece.SetParent(&GetTransform());
    piece.SetLocalPosition(GetTopPos(true));
    piece.SetRotation(GetTransform().Rotation());
    Objects.emplace_back(inventory);
}

void Inventory::RemoveFromList(engine::SceneObject* inventory, bool refresh) {
    std::erase_if(Objects, [inventory](const auto& o) { return o.Get() == inventory; });
    if (refresh) RefreshInventoryPositions();
}

void Inventory::RemoveFirst(bool refresh) {
    if (!HasItem()) return;
    engine::Ref<engine::SceneObject> bottom = Objects.front();
    if (bottom)
        if (Iron* iron = bottom->GetComponent<Iron>()) iron->SetFree();
    Objects.erase(Objects.begin());
    if (refresh) RefreshInventoryPositions();
}

// A query with a side effect: GetLastItem leaves topPos raised, so after the last piece is taken
// this call, or a refresh, is what brings the next added piece back to the bottom.
bool Inventory::HasItem() {
    if (!Objects.empty()) return true;
    topPos = engine::Vector3::Zero();
    return false;
}

engine::SceneObject* Inventory::GetLastItem() {
    if (Objects.empty()) return nullptr;
    engine::SceneObject* top = Objects.back().Get();
    Objects.pop_back();
    if (top) top->GetTransform().SetParent(nullptr, true);
    return top;
}

void Inventory::RefreshInventoryPositions() {
    // Earlier slides still aim at old slots and would pull a piece against its new one.
    StopAllRoutines();
    topPos = engine::Vector3::Zero();
    for (const engine::Ref<engine::SceneObject>& piece : Objects) {
        const engine::Vector3 slot = GetTopPos(true);
        if (piece && piece->GetTransform().LocalPosition() != slot) StartRoutine(GotoPos(piece, slot));
    }
}

// Both parameters are taken by value, so they live in the routine's own frame across the waits.
engine::Routine Inventory::GotoPos(engine::Ref<engine::SceneObject> item, engine::Vector3 pos) {
    float t = 0;
    while (t < kSlideTime) {
        if (!item) co_return; // destroyed while sliding
        engine::Transform& tf = item->GetTransform();
        if (tf.LocalPosition() == pos) co_return;
        // Blends from the current position, not from the starting one, so the steps compound: the
        // first pass (t = 0) moves nothing, and at t = 0.25 half of the remaining gap is closed.
        tf.SetLocalPosition(
            engine::Vector3::Lerp(tf.LocalPosition(), pos, engine::Scalar::Clamp01(t / kSlideTime)));
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}
