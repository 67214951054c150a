#pragma once

#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers. Layer 0 is "Default"; the others are unnamed ("") until
// the game names them.
class Layers {
public:
    static constexpr int kCount = 32;
    // "" for an unnamed layer or a number outside 0..31.
    static const std::string& Name(int layer);
    // Out-of-range layers are ignored.
    static void SetName(int layer, std::string name);
    // The first layer with that name; -1 when none has it (or the name is empty).
    static int FromName(std::string_view name);
};

} // namespace engine
