#include "engine/app/ScriptedTaps.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

void ScriptedTaps::FrameBegin() {
    for (const CommandLine::Tap& t : taps_) {
        // The feed's pointer has its origin at the bottom-left.
        const Vector2 at(float(t.x), float(Screen::Height() - t.y));
        if (t.frame == frame_) {
            // A finger already down (a pilot steering) lifts first, so the tap is a new press.
            if (Input::PointerHeld()) Input::FeedPointerUp(Input::PointerPosition());
            Input::FeedPointerMove(at);
            Input::FeedPointerDown(at);
        }
        if (t.frame + 1 == frame_) Input::FeedPointerUp(at);
    }
    ++frame_;
}

} // namespace engine
