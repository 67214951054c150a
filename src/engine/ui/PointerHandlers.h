#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// What a pointer handler is told. Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the pointer went down
    Ref<SceneObject> hit;   // the topmost raycast target under the pointer when the event was raised
    Ref<SceneObject> press; // the object that received the pointer-down (or would have)
};

// Interfaces a component (a behaviour of the game, or a control of the toolkit) implements to
// hear the pointer. The event goes to the topmost raycast-target graphic under the pointer,
// or, when that object has no handler of the kind, to its nearest ancestor that has one; the
// element below a raycast target never hears it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the object that got the pointer-down when the pointer goes up, wherever it is.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Pointer-down and pointer-up on the same handler.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Every frame the pointer moves while held, to the handler found at the pointer-down.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

} // namespace engine
