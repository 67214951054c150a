#pragma once

namespace engine {

// How far the screen's edges are covered (a notch, rounded corners, the home bar), in pixels.
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

// Size of the drawing surface in pixels: the window's drawable, or the --size of a headless
// run. Cameras and the UI read it; the window loop keeps it current.
class Screen {
public:
    static int Width() noexcept;
    static int Height() noexcept;
    static float Dpi() noexcept;
    static bool IsFullscreen() noexcept;
    // The edges that controls should keep clear of; zero on a desktop window.
    static SafeInsets Insets() noexcept;

    // Set by the window loop and headless runner (and by tests). Sizes below 1 become 1.
    static void SetSize(int width, int height) noexcept;
    static void SetDpi(float dpi) noexcept;
    static void SetFullscreenFlag(bool on) noexcept;
    // Negative insets become 0.
    static void SetInsets(const SafeInsets& insets) noexcept;
};

} // namespace engine
