#pragma once

namespace engine {

// Where there is no font service (the browser), the program carries one font in its own file
// system, put there at build time, and every family name resolves to it.
struct BundledFont {
    static constexpr const char* kPath = "/fonts/DejaVuSans.ttf";
};

} // namespace engine
