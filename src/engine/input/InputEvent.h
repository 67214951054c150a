#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string_view>

namespace engine {

// One call of Input's feed, as data: what a run recorder keeps and a replay feeds again.
struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        ButtonDown, // code: mouse button 1 or 2
        ButtonUp,
        KeyDown, // code: KeyCode
        KeyRepeat,
        KeyUp,
        Text, // text: UTF-8
        ReleaseAll,
        Count
    };
    Kind kind = Kind::PointerMove;
    int code = 0;
    Vector2 position; // pointer events
    std::string_view text;
};

} // namespace engine
