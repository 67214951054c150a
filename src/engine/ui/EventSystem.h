#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

#include <vector>

namespace engine {

class Graphic;
class InputField;
class SceneObject;

// Routes this frame's pointer to the canvases (pointer-down, up, click, drag) and typed text
// to the focused input field. Runs once per frame after the input snapshot (UiModule), before
// any script reads input: while a field has the focus, the keys that type text reach only the
// field (Input::CaptureTextKeys), so no game key fires as the player types.
class EventSystem {
public:
    // The topmost live raycast-target graphic under a screen point (pixels, y up), or null.
    // Canvases are searched from the last drawn; within one, the last drawn element first.
    static Graphic* Raycast(const Vector2& screenPoint);

    // Reads Input for this frame and delivers the events.
    static void Process();

    // The focused input field (receives the typed text), or null.
    static InputField* Focused();
    // Moves the focus; the field losing it ends its edit.
    static void SetFocus(InputField* field);

    // The object the pointer went down on (empty when not pressed).
    static SceneObject* PressedObject();

    // Forgets press and focus (a scene load leaves nothing pressed or focused).
    static void Forget();
};

} // namespace engine
