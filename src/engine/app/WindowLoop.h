#pragma once

#include "engine/app/LoopOptions.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameStepper.h"
#include "engine/platform/Window.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class Engine;
class FrameTimeSampler;

// The windowed game loop: SDL events (to Input, then to the listeners), one Engine::Frame with
// the real time that passed, present; paced to the target frame rate with vsync off.
// F11 or Alt+Enter toggles fullscreen.
class WindowLoop {
public:
    using EventListener = std::function<void(const SDL_Event&)>;
    // Listeners see every SDL event before the frame that follows it. Returns an id.
    static int AddEventListener(EventListener listener);
    static void RemoveEventListener(int id);

    // Opens the window and the GL backend and installs it in Graphics. With no display and a
    // screenshot wanted, falls back to SDL's offscreen driver so the picture is still drawn.
    // Null (with `error`) when no window can be had: the caller runs headless.
    static std::unique_ptr<WindowLoop> Open(const LoopOptions& options, std::string* error = nullptr);
    ~WindowLoop();

    // Runs until the window is closed, the engine asks to quit, a quit signal arrives or the
    // frame count is reached.
    // Returns 0, or 1 when the screenshot could not be written (reason on stderr).
    // In the browser it hands the loop to the page, which calls back once per displayed frame;
    // the game still steps at its target frame rate whatever the display's refresh rate.
    int Run(Engine& engine);

    Window& GetWindow() { return *window_; }
    bool IsOffscreen() const { return offscreen_; }

private:
    WindowLoop() = default;
    void HandleEvent(const SDL_Event& e, bool& quit);
    static void BrowserTick(void* self);
    void EndInBrowser(int result);

    LoopOptions options_;
    std::unique_ptr<Window> window_;
    bool offscreen_ = false;
    // The browser's loop: the engine it drives and the game frames owed to the display's callbacks.
    Engine* browserEngine_ = nullptr;
    FrameStepper stepper_;
    long browserFrame_ = 0;
    // The engine's update time per frame, which the page reads (browser only: natively nothing
    // is timed).
    std::unique_ptr<FrameTimeSampler> updateTimes_;
};

} // namespace engine
