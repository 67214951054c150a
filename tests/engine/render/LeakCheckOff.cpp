// The GL driver and fontconfig keep allocations past exit, and the driver is unloaded before the
// leak check runs, so its frames cannot be suppressed by name. This program (GL, text and UI
// tests) therefore runs without the leak check when built with the address sanitizer; address and
// undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
