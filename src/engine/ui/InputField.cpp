/*
 * Edits one line of UTF-8 text for whichever field EventSystem has focused. ProcessInput applies
 * the frame's characters and keys to text_ and caret_, then Changed updates the visuals and
 * notifies. The caret counts code points while the string is indexed in bytes, so edits convert
 * through ByteOf, and caret_ has to stay between 0 and the text's length.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Byte offset of code point `index`.
std::size_t ByteOf(std::string_view s, int index) {
    // An index past the end gives the string's size, and zero or less gives 0.
    std::size_t pos = 0;
    for (int i = 0; i < index && pos < s.size(); ++i) utf8::Next(s, pos);
    return pos;
}

// Cuts between code points, never inside one: with limit 2, a one-byte and a two-byte character
// keep 3 bytes.
std::string Cut(std::string s, int limit) {
    if (limit > 0 && utf8::Length(s) > static_cast<std::size_t>(limit)) s.resize(ByteOf(s, limit));
    return s;
}

} // namespace

// The copy takes text and caret but not the focus, which EventSystem holds for one particular
// field.
InputField::InputField(const InputField& o)
    : Component(o), PointerDownHandler(o), textComponent(o.textComponent), placeholder(o.placeholder),
      characterLimit(o.characterLimit), contentType(o.contentType), onValueChanged(o.onValueChanged),
      onEndEdit(o.onEndEdit), text_(o.text_), caret_(o.caret_) {}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Cut(std::move(text), characterLimit);
    caret_ = static_cast<int>(utf8::Length(text_));
    Refresh();
}

void InputField::SetText(std::string text) {
    std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    // Compared after the cut, so a longer text that shortens to the present one does not notify.
    if (before != text_) Changed();
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(utf8::Length(text_)));
    Refresh();
}

bool InputField::IsFocused() const {
    return EventSystem::Focused() == this;
}

void InputField::ActivateInputField() {
    EventSystem::SetFocus(this);
}

void InputField::DeactivateInputField() {
    // The check keeps a field that is being disabled from taking the focus away from another.
    if (IsFocused()) EventSystem::SetFocus(nullptr);
}

void InputField::OnPointerDown(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisabledInHierarchy() {
    DeactivateInputField();
}

void InputField::OnFocusGained() {
    caret_ = static_cast<int>(utf8::Length(text_));
    // SDL text input is switched only when the video subsystem is running, so focus also works
    // with scripted input alone.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    Refresh();
}

void InputField::OnFocusLost() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    Refresh();
    // Last, because the callback may change the text or move the focus. EventSystem has already
    // released the field, so the refresh above drew it unfocused.
    if (onEndEdit) onEndEdit(text_);
}

bool InputField::Accepts(char32_t cp, std::size_t bytePos) const {
    // Control characters, tab among them, are refused for every content type.
    if (cp < 0x20 || cp == 0x7f) return false;
    switch (contentType) {
    case ContentType::Standard:
        return true;
    case ContentType::IntegerNumber:
        // A minus is taken only at the very start and only once: after typing 5 it is refused.
        return (cp >= '0' && cp <= '9') ||
               (cp == '-' && bytePos == 0 && text_.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        return (cp >= '0' && cp <= '9') ||
               (cp == '-' && bytePos == 0 && text_.find('-') == std::string::npos) ||
               (cp == '.' && text_.find('.') == std::string::npos);
    }
    return false;
}

void InputField::ProcessInput() {
    bool changed = false;
    const std::string& typed = Input::InputString();
    for (std::size_t pos = 0; pos < typed.size();) {
        char32_t cp = utf8::Next(typed, pos);
        if (cp == '\n') {
            // Pending edits are reported before the focus goes, so onValueChanged comes before
            // onEndEdit. Characters after the newline are dropped.
            if (changed) Changed();
            DeactivateInputField();
            return;
        }
        if (cp == '\b') {
            if (caret_ > 0) {
                // Removes a whole code point: with the caret at 2 after a one-byte and a two-byte
                // character, bytes 1 and 2 go.
                std::size_t a = ByteOf(text_, caret_ - 1), b = ByteOf(text_, caret_);
                text_.erase(a, b - a);
                --caret_;
                changed = true;
            }
            continue;
        }
        // Worked out anew for each character, since earlier ones in the same batch move the caret.
        std::size_t at = ByteOf(text_, caret_);
        if (!Accepts(cp, at)) continue;
        // Measured on the current text, so a backspace earlier in the batch makes room for the
        // next character.
        if (characterLimit > 0 && utf8::Length(text_) >= static_cast<std::size_t>(characterLimit)) continue;
        std::string bytes;
        utf8::Append(bytes, cp);
        text_.insert(at, bytes);
        ++caret_;
        changed = true;
    }
    // Removes the code point after the caret, which itself stays put.
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < static_cast<int>(utf8::Length(text_))) {
        std::size_t a = ByteOf(text_, caret_), b = ByteOf(text_, caret_ + 1);
        text_.erase(a, b - a);
        changed = true;
    }
    // SetCaretPosition clamps, so the arrows do nothing at either end.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    // One notification covers all of the frame's edits, and Escape comes after it to keep the same
    // callback order. Escape keeps the edited text.
    if (changed) Changed();
    if (Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

void InputField::Changed() {
    // The visuals are updated first, so the callback finds them matching the text.
    Refresh();
    if (onValueChanged) onValueChanged(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        t->text = text_;
        t->supportRichText = false; // what is typed is shown as typed
        t->SetCaret(IsFocused() ? caret_ : -1);
    }
    // The placeholder also hides while an empty field has the focus.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !IsFocused());
}

} // namespace engine
