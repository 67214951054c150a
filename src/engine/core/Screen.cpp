/*
 * Keeps the size, density, fullscreen flag and edge insets of the screen in one ScreenState
 * fetched through EngineState. Getters return the fields as stored, while the size, inset and
 * density setters first bring their input into range, so readers need no checks of their own.
 */
#include "engine/core/Screen.h"
#include "engine/core/EngineState.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = 96.0f;
    bool fullscreen = false;
    SafeInsets insets;
};
ScreenState& State() {
    return EngineState::Get<ScreenState>();
}
} // namespace

int Screen::Width() noexcept {
    return State().width;
}
int Screen::Height() noexcept {
    return State().height;
}
float Screen::Dpi() noexcept {
    return State().dpi;
}
bool Screen::IsFullscreen() noexcept {
    return State().fullscreen;
}

void Screen::SetSize(int width, int height) noexcept {
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

SafeInsets Screen::Insets() noexcept {
    return State().insets;
}

void Screen::SetInsets(const SafeInsets& in) noexcept {
    State().insets = {std::max(0, in.left), std::max(0, in.top), std::max(0, in.right),
                      std::max(0, in.bottom)};
}

// Zero, negative and NaN densities fail the comparison and fall back to 96, the same value as the
// initial one.
void Screen::SetDpi(float dpi) noexcept {
    State().dpi = dpi > 0 ? dpi : 96.0f;
}
void Screen::SetFullscreenFlag(bool on) noexcept {
    State().fullscreen = on;
}

} // namespace engine
