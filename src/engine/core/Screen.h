#pragma once

namespace engine {

// Size of the drawing surface in pixels: the window's drawable, or the --size of a headless
// run. Cameras and the UI read it; the window loop keeps it current.
class Screen {
public:
    static int Width() noexcept;
    static int Height() noexcept;
    static float Dpi() noexcept;
    static bool IsFullscreen() noexcept;

    // Set by the window loop and headless runner (and by tests). Sizes below 1 become 1.
    static void SetSize(int width, int height) noexcept;
    static void SetDpi(float dpi) noexcept;
    static void SetFullscreenFlag(bool on) noexcept;
};

} // namespace engine
