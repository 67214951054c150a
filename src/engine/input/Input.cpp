/*
 * Collects input events as they arrive and presents them as one steady snapshot per frame. The
 * Feed calls tell the observer and then update the pending half of State; BeginFrame moves that
 * into the seen half, which the queries read. Events fed during a frame therefore show up after
 * the next BeginFrame, while CaptureTextKeys hides keys from the current snapshot at once.
 */
#include "engine/input/Input.h"
#include "engine/core/EngineState.h"

#include "engine/core/Log.h"

#include <array>
#include <set>

namespace engine {

namespace {

constexpr int ButtonCount = 3;
constexpr int KeyCount = int(KeyCode::Count);

// Between snapshots: whether it is held now, and whether it went down / up since the last one.
struct Pending {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

// One snapshot's reading. A press and release between two snapshots gives down and up together
// with held false, so a quick tap is not lost.
struct Seen {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct State {
    std::array<Pending, ButtonCount> buttons{};
    std::array<Pending, KeyCount> keys{};
    Vector2 position;
    Vector2 delta;
    std::string text;

    std::array<Seen, ButtonCount> seenButtons{};
    std::array<Seen, KeyCount> seenKeys{};
    std::array<bool, KeyCount> captured{}; // pressed for an input field: hidden until released
    Vector2 seenPosition;
    Vector2 seenDelta;
    std::string seenText;

    // Axis names already reported, so that each is logged once.
    std::set<std::string, std::less<>> warnedAxes;
    InputObserver* observer = nullptr;
};

State& S() {
    return EngineState::Get<State>();
}

void Press(Pending& p) {
    if (p.held) return; // a second source pressing what is already down
    p.held = true;
    p.pressed = true;
}

// Ignored when nothing is held: the pointer and mouse button 0 share a slot, and the second of two
// releases must not produce another up.
void Release(Pending& p) {
    if (!p.held) return;
    p.held = false;
    p.released = true;
}

// Called before the state changes and before codes are checked, so the observer also receives
// events that are then ignored.
void Observe(const InputEvent& e) {
    if (S().observer) S().observer->OnFeed(e);
}

// Movements add up between snapshots: from x = 10 to 15 and back to 12 gives a delta of 2.
void MovePointer(Vector2 position) {
    State& s = S();
    s.delta += position - s.position;
    s.position = position;
}

// Clears the two edges but keeps held, so down and up last one snapshot while a held key stays
// held.
Seen Take(Pending& p) {
    Seen s{p.held, p.pressed, p.released};
    p.pressed = p.released = false;
    return s;
}

// Code 0 is rejected as well; the others index the key arrays directly.
bool ValidKey(KeyCode k) {
    return int(k) > 0 && int(k) < KeyCount;
}
bool ValidButton(int b) {
    return b >= 0 && b < ButtonCount;
}

// A captured key reads as untouched in held, down and up alike. The empty value is static because
// a reference to it is returned.
const Seen& SeenKey(size_t k) {
    static const Seen none;
    return S().captured[k] ? none : S().seenKeys[k];
}

const Seen& SeenKey(KeyCode k) {
    static const Seen none;
    return ValidKey(k) ? SeenKey(size_t(k)) : none;
}

const Seen& SeenButton(int b) {
    static const Seen none;
    return ValidButton(b) ? S().seenButtons[size_t(b)] : none;
}

// Opposite directions cancel to 0, and both keys of one side count once, so the result is -1, 0 or
// 1.
float KeyAxis(KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    float v = 0;
    if (Input::GetKey(posA) || Input::GetKey(posB)) v += 1;
    if (Input::GetKey(negA) || Input::GetKey(negB)) v -= 1;
    return v;
}

} // namespace

Vector2 Input::PointerPosition() {
    return S().seenPosition;
}
Vector2 Input::PointerDelta() {
    return S().seenDelta;
}

bool Input::GetMouseButton(int button) {
    return SeenButton(button).held;
}
bool Input::GetMouseButtonDown(int button) {
    return SeenButton(button).down;
}
bool Input::GetMouseButtonUp(int button) {
    return SeenButton(button).up;
}

bool Input::GetKey(KeyCode key) {
    return SeenKey(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    return SeenKey(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return SeenKey(key).up;
}

bool Input::AnyKey() {
    // Keys go through SeenKey so that captured ones stay hidden; buttons have no capture and are
    // read directly.
    for (size_t k = 0; k < S().seenKeys.size(); ++k)
        if (SeenKey(k).held) return true;
    for (const Seen& s : S().seenButtons)
        if (s.held) return true;
    return false;
}

bool Input::AnyKeyDown() {
    for (size_t k = 0; k < S().seenKeys.size(); ++k)
        if (SeenKey(k).down) return true;
    for (const Seen& s : S().seenButtons)
        if (s.down) return true;
    return false;
}

float Input::GetAxis(std::string_view name) {
    // A move of 20 pixels reads as 2.
    if (name == "Mouse X") return S().seenDelta.x * 0.1f;
    if (name == "Mouse Y") return S().seenDelta.y * 0.1f;
    if (name == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // The insertion succeeds the first time a name is seen, which keeps a query made every frame
    // from flooding the log.
    if (S().warnedAxes.insert(std::string(name)).second)
        Log::Warning("Input: unknown axis '" + std::string(name) + "' reads 0");
    return 0.0f;
}

const std::string& Input::InputString() {
    return S().seenText;
}

bool Input::TypesText(KeyCode key) {
    return (key >= KeyCode::A && key <= KeyCode::Z) || (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) ||
           key == KeyCode::Space || key == KeyCode::Backspace || key == KeyCode::Return ||
           key == KeyCode::KeypadEnter;
}

// Takes the keys that went down in the current snapshot, so it belongs after BeginFrame. A key
// already held from an earlier frame stays visible.
void Input::CaptureTextKeys() {
    State& s = S();
    for (size_t k = 0; k < s.seenKeys.size(); ++k)
        if (s.seenKeys[k].down && TypesText(KeyCode(k))) s.captured[k] = true;
}

void Input::FeedPointerDown(Vector2 position) {
    Observe({InputEvent::Kind::PointerDown, 0, position, {}});
    S().position = position; // where the touch lands: not movement
    Press(S().buttons[0]);
}

void Input::FeedPointerMove(Vector2 position) {
    Observe({InputEvent::Kind::PointerMove, 0, position, {}});
    MovePointer(position);
}

void Input::FeedPointerUp(Vector2 position) {
    Observe({InputEvent::Kind::PointerUp, 0, position, {}});
    // Moves before releasing, so the snapshot that shows the up also has the final position.
    MovePointer(position);
    Release(S().buttons[0]);
}

void Input::FeedMouseButtonDown(int button) {
    Observe({InputEvent::Kind::ButtonDown, button, {}, {}});
    if (ValidButton(button)) Press(S().buttons[size_t(button)]);
}

void Input::FeedMouseButtonUp(int button) {
    Observe({InputEvent::Kind::ButtonUp, button, {}, {}});
    if (ValidButton(button)) Release(S().buttons[size_t(button)]);
}

void Input::FeedKeyDown(KeyCode key, bool repeat) {
    Observe({repeat ? InputEvent::Kind::KeyRepeat : InputEvent::Kind::KeyDown, int(key), {}, {}});
    if (!ValidKey(key)) return;
    // Repeats add these characters too, so holding Backspace keeps deleting, yet a repeat makes no
    // new press and GetKeyDown stays false.
    if (key == KeyCode::Backspace) S().text += '\b';
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) S().text += '\n';
    if (!repeat) Press(S().keys[size_t(key)]);
}

void Input::FeedKeyUp(KeyCode key) {
    Observe({InputEvent::Kind::KeyUp, int(key), {}, {}});
    if (ValidKey(key)) Release(S().keys[size_t(key)]);
}

void Input::FeedText(std::string_view utf8) {
    Observe({InputEvent::Kind::Text, 0, {}, utf8});
    S().text += utf8;
}

// The observer gets this as one event, not as a release for each key. Only what was held reports
// an up.
void Input::ReleaseAll() {
    Observe({InputEvent::Kind::ReleaseAll, 0, {}, {}});
    for (Pending& p : S().buttons) Release(p);
    for (Pending& p : S().keys) Release(p);
}

// Goes through the same calls as live input, so an observer is told of these events as well.
void Input::Feed(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::PointerDown:
        return FeedPointerDown(e.position);
    case K::PointerMove:
        return FeedPointerMove(e.position);
    case K::PointerUp:
        return FeedPointerUp(e.position);
    case K::ButtonDown:
        return FeedMouseButtonDown(e.code);
    case K::ButtonUp:
        return FeedMouseButtonUp(e.code);
    case K::KeyDown:
        return FeedKeyDown(KeyCode(e.code));
    case K::KeyRepeat:
        return FeedKeyDown(KeyCode(e.code), true);
    case K::KeyUp:
        return FeedKeyUp(KeyCode(e.code));
    case K::Text:
        return FeedText(e.text);
    case K::ReleaseAll:
        return ReleaseAll();
    case K::Count:
        return;
    }
}

// The pointer is not owned: pass null before the observer is destroyed.
void Input::SetObserver(InputObserver* observer) {
    S().observer = observer;
}

void Input::BeginFrame() {
    State& s = S();
    // Told before anything is taken over, so the events it has been given so far are those of this
    // snapshot.
    if (s.observer) s.observer->OnSnapshot();
    for (size_t i = 0; i < s.buttons.size(); ++i) s.seenButtons[i] = Take(s.buttons[i]);
    for (size_t i = 0; i < s.keys.size(); ++i) {
        // A captured key is free again once its release was hidden, or when it is pressed anew
        // (that press is the field's only if the field takes this frame's text as well).
        if (s.captured[i] && (!s.seenKeys[i].held || s.keys[i].pressed)) s.captured[i] = false;
        // Overwritten after the capture test, which needs the previous snapshot. The frame with
        // the release still finds the key held there and hides the up; the next frame frees it.
        s.seenKeys[i] = Take(s.keys[i]);
    }
    s.seenPosition = s.position;
    s.seenDelta = s.delta;
    s.delta = Vector2();
    s.seenText = std::move(s.text);
    // A moved-from string has unspecified content, so it is emptied explicitly.
    s.text.clear();
}

} // namespace engine
