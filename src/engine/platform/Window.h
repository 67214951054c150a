#pragma once

#include "engine/core/Result.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// What the program asks of its window. Sizes are in window pixels; portrait phones are 720x1280.
struct WindowSettings {
    int width = 720;
    int height = 1280;
    std::string title = "Forge Runner";
    bool fullscreen = false;
    bool resizable = true;
    bool hidden = false; // for tests and off-screen captures
};

// One SDL window with an OpenGL 3.3 core context made current on the calling thread.
// Vsync is off: the engine paces frames itself (FramePacer), so a slow compositor never
// decides the game's frame rate.
class Window {
public:
    // Opens the window; fails (naming the reason in one line) when there is no display or no
    // usable GL 3.3 context. SDL's video subsystem is started on demand.
    static Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);

    // True when SDL can open a video device at all (a real display, or the offscreen driver).
    static bool HasDisplay();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the GL drawable in pixels (differs from the window size on high-DPI screens).
    int Width() const;
    int Height() const;

    bool IsFullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

    // Changes the window size (leaves fullscreen first).
    void Resize(int width, int height);

    void MakeCurrent();
    void Present();

    SDL_Window* Handle() const { return window_; }
    const std::string& RendererName() const { return renderer_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool ownsVideo_ = false;
    std::string renderer_;
};

} // namespace engine
