#include "engine/app/WindowLoop.h"
#include "engine/core/EngineState.h"

#include "engine/app/BrowserCanvas.h"
#include "engine/app/Engine.h"
#include "engine/app/FrameRunner.h"
#include "engine/app/FrameTimeSampler.h"
#include "engine/app/PageVisibility.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Gl.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Graphics.h"

#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#ifdef __EMSCRIPTEN__
// Tells the page the game has ended (the browser test waits for it).
EM_JS(void, fr_notify_end, (int result), {
    if (Module['onGameEnd']) Module['onGameEnd'](result);
});
// Tells the page how many game frames have run (its loading screen goes at the first) and the
// game time (scaled: it stands still while the game is paused).
EM_JS(void, fr_notify_frames, (double frames, double gameTime), {
    if (Module['onGameFrame']) Module['onGameFrame'](frames, gameTime);
});

namespace {
// The running loop's update times, for the page to read.
engine::FrameTimeSampler* pageUpdateTimes = nullptr;
} // namespace

// The game's own CPU time per frame, its drawing left out, in milliseconds: the `q`-quantile
// (0.5 the median) of the latest frames, and how many frames that is. The page's test reads
// them with Module._fr_update_ms(0.99) and Module._fr_update_frames().
extern "C" EMSCRIPTEN_KEEPALIVE double fr_update_ms(double q) {
    return pageUpdateTimes ? pageUpdateTimes->Percentile(q) : 0.0;
}
extern "C" EMSCRIPTEN_KEEPALIVE double fr_update_frames() {
    return pageUpdateTimes ? static_cast<double>(pageUpdateTimes->Count()) : 0.0;
}
#endif

namespace engine {

namespace {
struct Listening {
    std::map<int, WindowLoop::EventListener> listeners;
    int next = 0;
};
std::map<int, WindowLoop::EventListener>& Listeners() {
    return EngineState::Get<Listening>().listeners;
}
} // namespace

int WindowLoop::AddEventListener(EventListener listener) {
    int id = ++EngineState::Get<Listening>().next;
    Listeners().emplace(id, std::move(listener));
    return id;
}

void WindowLoop::RemoveEventListener(int id) {
    Listeners().erase(id);
}

std::unique_ptr<WindowLoop> WindowLoop::Open(const LoopOptions& options, std::string* error) {
    std::unique_ptr<WindowLoop> loop(new WindowLoop());
    loop->options_ = options;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool chosenDriver = driver && *driver;
    // The browser page is always a display.
    bool displayEnv = kGlEs || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    WindowSettings settings = options.window;
    if (!chosenDriver && !displayEnv) {
        // No display server to talk to. SDL would fall back to its offscreen driver on its own;
        // that is only worth it for a screenshot.
        if (options.screenshot.empty()) {
            if (error) *error = "no display";
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    Result<std::unique_ptr<Window>> window = Window::Open(settings);
    if (!window) {
        if (error) *error = window.Error();
        return nullptr;
    }
    loop->window_ = std::move(window).Value();
    std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Nobody watches an offscreen window: frames run at full speed, 1/60 s each.
    loop->offscreen_ = current == "offscreen" || current == "dummy";
    Result<std::unique_ptr<GlBackend>> backend = GlBackend::Create();
    if (!backend) {
        if (error) *error = backend.Error();
        return nullptr;
    }
    Graphics::SetBackend(std::move(backend).Value());
    Screen::SetSize(loop->window_->Width(), loop->window_->Height());
    Screen::SetFullscreenFlag(loop->window_->IsFullscreen());
    return loop;
}

WindowLoop::~WindowLoop() {
#ifdef __EMSCRIPTEN__
    if (pageUpdateTimes == updateTimes_.get()) pageUpdateTimes = nullptr;
    if (browserEngine_) browserEngine_->SetUpdateTimes(nullptr);
#endif
    // GL objects go while their context still exists.
    if (window_) window_->MakeCurrent();
    Graphics::SetBackend(nullptr);
}

void WindowLoop::HandleEvent(const SDL_Event& e, bool& quit) {
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            Screen::SetSize(window_->Width(), window_->Height());
        break;
    case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                              (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            window_->ToggleFullscreen();
            Screen::SetFullscreenFlag(window_->IsFullscreen());
            Screen::SetSize(window_->Width(), window_->Height());
        }
        break;
    default:
        break;
    }
    if (!options_.deltas) {
        // Window units to drawing pixels: in the browser the canvas's own size (BrowserCanvas).
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->Handle(), &w, &h);
        SdlInput::Translate(e, w, h, window_->Width(), window_->Height());
    }
    for (auto& [id, listener] : Listeners()) listener(e);
}

void WindowLoop::BrowserTick(void* self) {
    auto& loop = *static_cast<WindowLoop*>(self);
#ifdef __EMSCRIPTEN__
    double now = emscripten_get_now() / 1000.0;
#else
    double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
#endif
    // A hidden page runs no frames and draws nothing; its silence is not slowness.
    if (PageVisibility::Hidden()) {
        BrowserCanvas::Restart();
        return;
    }
    loop.stepper_.SetRate(Time::TargetFrameRate());
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) loop.HandleEvent(e, quit);
    const int due = loop.stepper_.Tick(now);
    for (int n = due; n > 0 && !quit; --n) {
        if (QuitSignals::Pending()) break;
        Screen::SetSize(loop.window_->Width(), loop.window_->Height());
        loop.browserEngine_->Frame(static_cast<float>(loop.stepper_.Step()));
        ++loop.browserFrame_;
        if ((loop.options_.frames && loop.browserFrame_ >= *loop.options_.frames) ||
            loop.browserEngine_->IsQuitRequested())
            quit = true;
    }
    if (QuitSignals::Pending()) quit = true;
    BrowserCanvas::Tick(now, due);
#ifdef __EMSCRIPTEN__
    if (loop.browserFrame_ > 0) fr_notify_frames(static_cast<double>(loop.browserFrame_), Time::NowPrecise());
#endif
    if (quit) loop.EndInBrowser(0);
}

void WindowLoop::EndInBrowser(int result) {
#ifdef __EMSCRIPTEN__
    emscripten_cancel_main_loop();
#endif
    if (options_.onEnd) options_.onEnd(result);
#ifdef __EMSCRIPTEN__
    fr_notify_end(result);
#endif
}

int WindowLoop::Run(Engine& engine) {
#ifdef __EMSCRIPTEN__
    browserEngine_ = &engine;
    updateTimes_ = std::make_unique<FrameTimeSampler>();
    engine.SetUpdateTimes(updateTimes_.get());
    pageUpdateTimes = updateTimes_.get();
    PageVisibility::Install();
    BrowserCanvas::Tick(emscripten_get_now() / 1000.0, 0);
    // Called once per displayed frame; the call does not return (the page owns the loop now).
    emscripten_set_main_loop_arg(&WindowLoop::BrowserTick, this, 0, 1);
    return 0;
#endif
    FramePacer pacer(Time::TargetFrameRate());
    FrameRunner runner(Time::TargetFrameRate());
    long frame = 0;
    bool quit = false;
    int result = 0;
    double now = 0; // real seconds since the loop began, as the pacer measured them
    auto lastFrame = [&] { return options_.frames && ++frame >= *options_.frames; };
    while (!quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, quit);
        if (quit || QuitSignals::Pending()) break;
        Screen::SetSize(window_->Width(), window_->Height());
        bool ended = false;
        int ran = 1;
        if (options_.deltas || offscreen_) {
            // A replay gives each frame's own delta; nobody watches an offscreen window, so it
            // runs one fixed frame per pass at full speed.
            float dt = 1.0f / 60.0f;
            if (options_.deltas && !options_.deltas(dt)) break;
            ended = lastFrame();
            engine.Frame(dt);
        } else {
            runner.SetRate(Time::TargetFrameRate());
            ran = runner.Pass(engine, now, lastFrame);
            ended = runner.Ended();
        }
        ended = ended || engine.IsQuitRequested();
        bool last = options_.frames && frame >= *options_.frames;
        if (last && !options_.screenshot.empty()) {
            if (Result<> shot = Graphics::Screenshot(options_.screenshot); !shot) {
                std::fprintf(stderr, "forge-runner: screenshot failed: %s\n", shot.Error().c_str());
                result = 1;
            }
        }
        // A pass that owed no game frame drew nothing new.
        if (ran > 0) window_->Present();
        if (ended || QuitSignals::Pending()) break;
        if (offscreen_) continue;
        if (options_.deltas) {
            float next = 0;
            pacer.SetTarget(options_.deltas(next) && next > 0 ? 1.0 / next : 0.0);
            pacer.Wait();
            continue;
        }
        pacer.SetTarget(Time::TargetFrameRate());
        now += pacer.Wait();
    }
    // A run that ended (quit, closed, the replay ran out) before the frame asked for: say so,
    // rather than leave the caller to find no file.
    if (!options_.screenshot.empty() && options_.frames && frame < *options_.frames) {
        std::fprintf(stderr, "forge-runner: the run ended after %ld of %ld frame(s); no screenshot written\n",
                     frame, static_cast<long>(*options_.frames));
        result = 1;
    }
    return result;
}

} // namespace engine
