/*
 * Feeds hand-built SDL events to SdlInput::Translate and reads the outcome back from Input.
 * Translate writes to static Input state, and Input::BeginFrame turns what was fed since the last
 * call into one frame, so the checks on that state come after it. Later frames build on the keys,
 * buttons and fingers that earlier ones left down.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cstring>

using engine::Input;
using engine::KeyCode;
using engine::SdlInput;
using engine::Vector2;

namespace {

constexpr int W = 200, H = 100;

class SdlInputTest : public ::testing::Test {
protected:
    // Gives no pixel size, so one window unit counts as one pixel. The result is Translate's own:
    // true for a consumed event, false for SDL_QUIT.
    static bool Send(const SDL_Event& e) { return SdlInput::Translate(e, W, H); }
};

// SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes from a touch; the default 0 stands
// for an ordinary mouse.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// x and y are fractions of the window, from 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST_F(SdlInputTest, MouseDrivesThePointerWithYFlipped) {
    EXPECT_TRUE(Send(MouseMotion(10, 30)));
    EXPECT_TRUE(Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 30)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 70)); // 30 px from the top of 100

    EXPECT_TRUE(Send(MouseMotion(25, 20))); // right 15, up 10
    Input::BeginFrame();
    // The pointer went from (10, 70) to (25, 80); an axis reports a tenth of the pixels moved.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f);

    // SDL numbers the right button 3, Input numbers it 1.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 25, 20));
    Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 25, 20));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(SdlInputTest, TheFirstFingerIsThePointerAndSynthesisedMouseEventsAreDropped) {
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // SDL's mouse copies of the touch must not add a second press or movement.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0, SDL_TOUCH_MOUSEID));
    Send(MouseMotion(150, 90, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)); // a second finger: ignored
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    // 0.5 * 200 = 100 across; 0.25 * 100 = 25 from the top leaves 75 from the bottom.
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 75));
    EXPECT_EQ(Input::PointerDelta(), Vector2(0, 0));

    // If finger 8 were followed, its lift would release the pointer at x = 20. Finger 7 alone goes
    // from 100 to 120, which the axis shows as 2.
    Send(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f));
    Send(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);

    Send(Finger(SDL_FINGERUP, 7, 0.6f, 0.25f));
    Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp());

    // With the first finger gone, the next one to land becomes the pointer.
    Send(Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(0, 0));
}

TEST_F(SdlInputTest, KeysTextAndFocusLoss) {
    struct Map {
        SDL_Keycode sym;
        KeyCode key;
    };
    // The first and last letter, digit and function key check both ends of each run.
    for (Map m : {Map{SDLK_a, KeyCode::A}, Map{SDLK_z, KeyCode::Z}, Map{SDLK_0, KeyCode::Alpha0},
                  Map{SDLK_9, KeyCode::Alpha9}, Map{SDLK_F1, KeyCode::F1}, Map{SDLK_F12, KeyCode::F12},
                  Map{SDLK_LEFT, KeyCode::LeftArrow}, Map{SDLK_RETURN, KeyCode::Return},
                  Map{SDLK_KP_ENTER, KeyCode::KeypadEnter}, Map{SDLK_ESCAPE, KeyCode::Escape},
                  Map{SDLK_RSHIFT, KeyCode::RightShift}, Map{SDLK_CAPSLOCK, KeyCode::None}})
        EXPECT_EQ(SdlInput::MapKey(m.sym), m.key) << m.sym;

    Send(Key(SDL_KEYDOWN, SDLK_w));
    Send(Key(SDL_KEYDOWN, SDLK_CAPSLOCK)); // unmapped: consumed, not reported
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "w");
    EXPECT_TRUE(Send(text));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // One w, not two: the text comes from the SDL_TEXTINPUT event and the key press adds none.
    EXPECT_EQ(Input::InputString(), "w");

    // The repeat adds no text either, while Backspace puts \b in the string from its key event
    // alone.
    Send(Key(SDL_KEYDOWN, SDLK_w, /*repeat=*/true));
    Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::InputString(), "\b");

    Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(Send(focus));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::AnyKey());
    // The finger was let go: a new touch is a new pointer press.
    Send(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    // Finger 1 never sent an SDL_FINGERUP. Were it still tracked, finger 2 would count as a second
    // finger and be ignored.
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(Send(quit));
}

} // namespace

namespace {

TEST_F(SdlInputTest, HighDpiWindowUnitsBecomePixels) {
    // 200 x 100 window units drawn as 400 x 200 pixels.
    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 25);
    // Scaled, then flipped in pixels: (50, 25) doubles to (100, 50), and 200 - 50 = 150.
    EXPECT_TRUE(SdlInput::Translate(down, 200, 100, 400, 200));
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 150));
    SdlInput::Translate(MouseMotion(60, 25), 200, 100, 400, 200);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f); // 20 pixels
    // The mouse lets go before the finger lands, so the presses do not overlap. Finger fractions
    // scale directly to pixels: 0.5 * 400 = 200.
    SdlInput::Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 25), 200, 100, 400, 200);
    SdlInput::Translate(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), 200, 100, 400, 200);
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), Vector2(200, 100));
}

} // namespace
