#include "engine/platform/Window.h"

#include "engine/render/Gl.h"
#include <SDL2/SDL.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {

namespace {

Result<> StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return {};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail(std::string("no display (") + SDL_GetError() + ")");
    return {};
}

} // namespace

bool Window::HasDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_GetNumVideoDisplays() > 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bool any = SDL_GetNumVideoDisplays() > 0;
    // Video was started only to answer this question, so it is stopped again.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return any;
}

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
    bool wasInit = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (Result<> video = StartVideo(); !video) return Fail(video.Error());

    std::unique_ptr<Window> w(new Window());
    w->ownsVideo_ = !wasInit;

    // The browser offers WebGL 2, which is OpenGL ES 3.0; the desktop asks for 3.3 core.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        kGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    // A portrait 720x1280 window is taller than many laptop screens: shrink a window that does
    // not fit the display, keeping its shape. Off-screen drivers have no real display to fit.
    int width = settings.width, height = settings.height;
#ifdef __EMSCRIPTEN__
    // In the page the canvas is as large as its style makes it (the whole screen); SDL follows
    // later changes of that size itself.
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1) {
        width = static_cast<int>(cssWidth);
        height = static_cast<int>(cssHeight);
    }
#endif
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_Rect usable;
    if (!kGlEs && driver != "offscreen" && driver != "dummy" && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        usable.w > 0 && usable.h > 0) {
        double k = std::min({1.0, 0.95 * usable.w / width, 0.95 * usable.h / height});
        width = std::max(16, static_cast<int>(width * k));
        height = std::max(16, static_cast<int>(height * k));
    }
    // In the page the canvas's drawing size is BrowserCanvas's to choose.
    Uint32 flags = SDL_WINDOW_OPENGL | (kGlEs ? 0 : SDL_WINDOW_ALLOW_HIGHDPI);
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
    if (!w->window_) {
        return Fail(std::string("cannot open a window (") + SDL_GetError() + ")");
    }
    w->fullscreen_ = settings.fullscreen;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        return Fail(std::string(kGlEs ? "no OpenGL ES 3.0 context (" : "no OpenGL 3.3 core context (") +
                    SDL_GetError() + ")");
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(0);
#ifndef __EMSCRIPTEN__
    if (epoxy_gl_version() < 33) {
        return Fail("OpenGL 3.3 is not available");
    }
#endif
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->renderer_ = renderer ? renderer : "";
    return w;
}

Window::~Window() {
    // Context, then window, then video: each one depends on the next. The checks let this run on a
    // Window that Open gave up on.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// The drawing size: in the page the canvas's own, which SDL does not follow.
void DrawableSize(SDL_Window* window, int& w, int& h) {
#ifdef __EMSCRIPTEN__
    (void)window;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
#else
    SDL_GL_GetDrawableSize(window, &w, &h);
#endif
}
} // namespace

int Window::Width() const {
    int w = 0, h = 0;
    DrawableSize(window_, w, h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    DrawableSize(window_, w, h);
    return h;
}

void Window::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    // The flag changes only when SDL made the switch, so IsFullscreen stays true to the window and
    // a later call can try again.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void Window::Resize(int width, int height) {
    // A fullscreen desktop window takes the display's size, so it has to be left before a size can
    // apply.
    SetFullscreen(false);
    SDL_SetWindowSize(window_, width, height);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
