#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What an animator reports about one of its playing states. The name views the controller's own
// string, so keep the info no longer than the controller stays assigned.
struct AnimatorStateInfo {
    int stateIndex = -1;
    std::string_view name;
    std::uint32_t nameHash = 0;
    // Integer part = completed loops; the fractional part is the position within the clip.
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of one loop at speed 1
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return stateIndex >= 0 && name == stateName; }
};

} // namespace engine
