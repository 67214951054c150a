#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputObserver.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

// Pointer, mouse buttons, keys, axes and typed text, as seen by the scripts of one frame.
//
// Two halves. The feed (Feed* calls) records what happens between frames; SDL events arrive
// through SdlInput, tests and the headless pilot call the feed directly, and nothing after the
// feed knows which one it was. BeginFrame() (step 1 of the frame, via InputModule) then takes
// one snapshot, which every query returns for the whole frame.
//
// Per frame a button or key is held (down at the snapshot), went down, went up; a press and a
// release between two snapshots give both down and up. The pointer is mouse button 0 or the
// first touch. Positions are pixels with the origin at the bottom-left and y up (the GUI pass
// turns them into y down). The pointer delta counts movement only: the jump to where a new
// touch lands is not movement, so lifting a finger and putting it down elsewhere never reads
// as a drag. Main thread only.
class Input {
public:
    // --- queries: the snapshot of this frame ----------------------------------------------
    static bool PointerHeld() { return GetMouseButton(0); }
    static bool PointerDown() { return GetMouseButtonDown(0); }
    static bool PointerUp() { return GetMouseButtonUp(0); }
    static Vector2 PointerPosition();
    static Vector2 PointerDelta(); // pixels moved since the last snapshot

    // Buttons 0 (pointer / left), 1 (right), 2 (middle); other numbers are never held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();     // some key or button held
    static bool AnyKeyDown(); // some key or button went down

    // "Mouse X" / "Mouse Y": this frame's pointer delta in pixels x 0.1.
    // "Horizontal" / "Vertical": -1, 0 or +1 from the arrow keys and A/D, S/W.
    // An unknown name logs a warning (once per name) and reads 0.
    static float GetAxis(std::string_view name);

    // Text typed since the last snapshot (UTF-8), for the focused input field. A backspace
    // appears as '\b' and Return / keypad Enter as '\n', in typing order.
    static const std::string& InputString();

    // The keys that type text: letters, digits, Space, Backspace, Return and keypad Enter.
    static bool TypesText(KeyCode key);
    // Called by the event system when a focused input field takes this frame's text: the text
    // keys that went down in this snapshot belong to the field, and every key query (axes and
    // any-key included) reads them as neither held, down nor up until they are released, their
    // release included. Keys held from before keep reading as they are.
    static void CaptureTextKeys();

    // --- feed ------------------------------------------------------------------------------
    static void FeedPointerDown(Vector2 position);
    static void FeedPointerMove(Vector2 position);
    static void FeedPointerUp(Vector2 position);
    // Buttons 1 and 2 (button 0 is the pointer: it goes down and up where the pointer is).
    static void FeedMouseButtonDown(int button);
    static void FeedMouseButtonUp(int button);
    // A repeat (key held down long enough) adds its '\b' / '\n' to the text but is no new press.
    static void FeedKeyDown(KeyCode key, bool repeat = false);
    static void FeedKeyUp(KeyCode key);
    static void FeedText(std::string_view utf8);
    // Lets go of everything held (the window lost focus, so the releases would never arrive).
    static void ReleaseAll();
    // The feed call `event` stands for.
    static void Feed(const InputEvent& event);
    // Sees every feed call and snapshot from now on (a run recorder); null for none.
    static void SetObserver(InputObserver* observer);

    // Takes the snapshot of the next frame.
    static void BeginFrame();
};

} // namespace engine
