/*
 * Flips a setting held by Sfx, not by the button, and rebuilds the caption from it at start and
 * after each press.
 */
#include "game/audio/SwitchButton.h"

#include "engine/ui/Text.h"
#include "game/audio/Sfx.h"

void SwitchButton::Start() {
    Refresh();
}

void SwitchButton::OnPointerDown(const engine::PointerEventData&) {
    if (kind == Kind::Sound)
        Sfx::SetSound(!Sfx::IsSound());
    else
        Sfx::SetMusic(!Sfx::IsMusic());
    // Comes after the flip, so the click is requested under the new setting.
    Sfx::Play(Cue::Button);
    Refresh();
}

bool SwitchButton::IsOn() const {
    return kind == Kind::Sound ? Sfx::IsSound() : Sfx::IsMusic();
}

std::string SwitchButton::Caption() const {
    return std::string(kind == Kind::Sound ? "SOUND " : "MUSIC ") + (IsOn() ? "ON" : "OFF");
}

void SwitchButton::Refresh() {
    if (caption) caption->text = Caption();
}
