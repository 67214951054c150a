/*
 * Routes each SDL event to at most one Input feed call. The two shorter Translate overloads only
 * work out sizes and end in the five-size one, which builds a Mapping for the event and switches
 * on its type. The one thing remembered between events is the tracked finger, kept in EngineState,
 * so a finger's down, motion and up must arrive in that order.
 */
#include "engine/input/SdlInput.h"
#include "engine/core/EngineState.h"

#include "engine/input/Input.h"

#include <SDL2/SDL_touch.h>

#include <optional>

namespace engine {

namespace {

// Empty while no touch is tracked. Returned by reference, so Translate sets and resets the stored
// finger through it.
std::optional<SDL_FingerID>& PrimaryFinger() {
    struct Primary {
        std::optional<SDL_FingerID> finger;
    };
    return EngineState::Get<Primary>().finger;
}

// With a window of 800x600 units and 1600x1200 pixels the scale is 2, so mouse (100, 50) becomes
// (200, 1100); a touch at y 0.25 becomes 900.
struct Mapping {
    float scaleX, scaleY; // pixels per window unit
    float pixelWidth, pixelHeight;

    Vector2 Mouse(int x, int y) const { return {float(x) * scaleX, pixelHeight - float(y) * scaleY}; }
    Vector2 Touch(const SDL_TouchFingerEvent& f) const {
        return {f.x * pixelWidth, pixelHeight - f.y * pixelHeight};
    }
};

} // namespace

KeyCode SdlInput::MapKey(SDL_Keycode k) {
    // Relies on letters, digits and F1 to F12 each being consecutive in both enumerations: SDLK_c
    // is two past SDLK_a and gives A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        // Translate still feeds None for an unmapped key and reports the event as consumed.
        return KeyCode::None;
    }
}

bool SdlInput::Translate(const SDL_Event& e, int width, int height) {
    return Translate(e, width, height, width, height);
}

bool SdlInput::Translate(const SDL_Event& e, SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    // Without a window all sizes stay 0, which key and text events never use.
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
    }
    return Translate(e, w, h, pw, ph);
}

bool SdlInput::Translate(const SDL_Event& e, int width, int height, int pixelWidth, int pixelHeight) {
    // A zero size falls back to scale 1 instead of dividing by zero.
    const Mapping map{width > 0 ? float(pixelWidth) / float(width) : 1.0f,
                      height > 0 ? float(pixelHeight) / float(height) : 1.0f, float(pixelWidth),
                      float(pixelHeight)};
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // Consumed without a feed, since the finger events already carry this touch.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        Input::FeedPointerMove(map.Mouse(e.motion.x, e.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Vector2 p = map.Mouse(e.button.x, e.button.y);
        switch (e.button.button) {
        case SDL_BUTTON_LEFT:
            down ? Input::FeedPointerDown(p) : Input::FeedPointerUp(p);
            break;
        case SDL_BUTTON_RIGHT:
            down ? Input::FeedMouseButtonDown(1) : Input::FeedMouseButtonUp(1);
            break;
        case SDL_BUTTON_MIDDLE:
            down ? Input::FeedMouseButtonDown(2) : Input::FeedMouseButtonUp(2);
            break;
        default:
            break;
        }
        return true;
    }
    case SDL_FINGERDOWN:
        if (!PrimaryFinger()) {
            PrimaryFinger() = e.tfinger.fingerId;
            Input::FeedPointerDown(map.Touch(e.tfinger));
        }
        return true;
    case SDL_FINGERMOTION:
        // An empty optional equals no finger id, so a second finger still down after the first
        // lifts does not take over the pointer.
        if (PrimaryFinger() == e.tfinger.fingerId) Input::FeedPointerMove(map.Touch(e.tfinger));
        return true;
    case SDL_FINGERUP:
        if (PrimaryFinger() == e.tfinger.fingerId) {
            PrimaryFinger().reset();
            Input::FeedPointerUp(map.Touch(e.tfinger));
        }
        return true;
    case SDL_KEYDOWN:
        Input::FeedKeyDown(MapKey(e.key.keysym.sym), e.key.repeat != 0);
        return true;
    case SDL_KEYUP:
        Input::FeedKeyUp(MapKey(e.key.keysym.sym));
        return true;
    case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The lift may never arrive after focus loss; a finger left tracked would keep every
            // later touch from becoming the pointer.
            PrimaryFinger().reset();
            Input::ReleaseAll();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace engine
