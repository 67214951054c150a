#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class SceneObject;
}

// The stack of iron carried on the player's back. Pieces are children of this object, in slots
// 0.3 apart along its up axis, bottom first; they come off the top (forge table) and the bottom
// (obstacles), and the rest slide down into consecutive slots.
class Inventory : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> Objects; // bottom first
    engine::Vector3 topPos;                                // local position of the next free slot

    static constexpr float kSlotHeight = 0.3f;
    static constexpr float kSlideTime = 0.5f;

    // The next free slot; with increase, topPos moves one slot up afterwards.
    engine::Vector3 GetTopPos(bool increase = false);
    // Puts the piece on top at once; a piece already carried is ignored.
    void AddInventory(engine::SceneObject* inventory);
    // Forgets the piece; it stays where it is, still a child of the stack.
    void RemoveFromList(engine::SceneObject* inventory, bool refresh = false);
    // Frees the bottom piece onto the track.
    void RemoveFirst(bool refresh = false);
    // False when empty, and then topPos is back at slot 0.
    bool HasItem();
    // Takes the top piece off (keeping its world pose) and returns it. Ask HasItem() first: on an
    // empty stack it returns null. topPos stays where it was.
    engine::SceneObject* GetLastItem();
    // Slides every piece into slots 0, 1, 2, ..., interrupting earlier slides.
    void RefreshInventoryPositions();
    // Slides one piece to a local position over 0.5 s, easing in.
    engine::Routine GotoPos(engine::Ref<engine::SceneObject> item, engine::Vector3 pos);

private:
    bool Contains(const engine::SceneObject* piece) const;
};
