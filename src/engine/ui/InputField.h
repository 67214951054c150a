#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <string>

namespace engine {

class Graphic;
class Text;

// A one-line text box. A pointer-down on it gives it the focus (a press elsewhere takes it
// away); while focused it takes the frame's typed text (Input::InputString: SDL text input or
// scripted input alike): characters are inserted at the caret, '\b' deletes before it,
// Delete after it, the arrow keys move it, and Return / Enter or Escape end the edit. Ending
// the edit in any way (also losing the focus) calls onEndEdit with the text.
//
// The text is shown in textComponent; the placeholder shows while the text is empty.
// characterLimit (0 = none) counts code points; typing past it is ignored.
class InputField final : public Component, public PointerDownHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    InputField() = default;
    InputField(const InputField& o);

    const std::string& GetText() const noexcept { return text_; }
    // Sets the text (cut to the limit), caret at its end; calls onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // Caret in code points from the start.
    int CaretPosition() const noexcept { return caret_; }
    void SetCaretPosition(int position);

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(const PointerEventData& event) override;

    // Called by the event system.
    void ProcessInput();
    void OnFocusGained();
    void OnFocusLost();

private:
    void OnEnabledInHierarchy() override { Refresh(); }
    void OnDisabledInHierarchy() override;
    bool Accepts(char32_t cp, std::size_t bytePos) const;
    void Changed();
    void Refresh();

    std::string text_;
    int caret_ = 0;
};

} // namespace engine
