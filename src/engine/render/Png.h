#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG files for screenshots and captured textures.
struct Png {
    // Writes RGBA8 pixels. `bottomUp` means row 0 is the bottom row (as GL reads them back).
    // Creates missing parent folders. Returns false (and names the reason in `error`) on failure.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      bool bottomUp, std::string* error = nullptr);

    // Reads a PNG as RGBA8, row 0 at the bottom (as textures store it). False (with the
    // reason) when the file is missing, not a PNG, damaged, above 64 MB or above 2^26 pixels.
    static bool Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                     std::string* error = nullptr);
};

} // namespace engine
