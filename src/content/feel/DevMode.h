#pragma once

namespace content {

// Developer controls (the tuning panel's SET buttons, key hints) show only when the program was
// started with --dev (?dev=1 in the browser). Set before "Main" is built.
struct DevMode {
    static inline bool on = false;
};

} // namespace content
