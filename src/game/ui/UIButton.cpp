/*
 * Turns a press into the button sound and one game action chosen by type. OnPointerDown ignores
 * the event's details and only calls Click, so other code can trigger the same action without an
 * event.
 */
#include "game/ui/UIButton.h"

#include "game/audio/Sfx.h"
#include "game/core/A.h"
#include "game/core/GameSettings.h"
#include "game/ui/CanvasController.h"

void UIButton::Click() {
    Sfx::Play(Cue::Button);
    // There is no default case: a value outside the enumeration plays the sound and does nothing
    // more.
    switch (type) {
    case UIButtonType::Pause:
        A::CC().Pause(0);
        break;
    case UIButtonType::Settings:
        A::GS().Settings();
        break;
    case UIButtonType::Replay:
        A::Replay(0);
        break;
    case UIButtonType::Resume:
        A::CC().Resume(0);
        break;
    case UIButtonType::Play:
        A::CC().Play();
        break;
    case UIButtonType::Save:
        A::GS().Save();
        break;
    case UIButtonType::Done:
        A::GS().Done();
        break;
    case UIButtonType::Clear:
        A::GS().Clear();
        break;
    }
}

void UIButton::OnPointerDown(const engine::PointerEventData&) {
    Click();
}
