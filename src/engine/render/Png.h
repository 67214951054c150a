#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG files for screenshots and captured textures.
struct Png {
    // Writes RGBA8 pixels. `bottomUp` means row 0 is the bottom row (as GL reads them back).
    // Creates missing parent folders. Fails (naming the reason) when it cannot write.
    static Result<> Write(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba, bool bottomUp);

    // Reads a PNG as RGBA8, row 0 at the bottom (as textures store it). Fails (with the reason)
    // when the file is missing, not a PNG, damaged, above 64 MB or above 2^26 pixels.
    static Result<> Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);
};

} // namespace engine
