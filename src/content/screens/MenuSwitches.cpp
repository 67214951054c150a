/*
 * Lays out two switches from a small table, giving each a plate, a caption and a SwitchButton that
 * knows its kind and its caption.
 */
#include "content/screens/MenuSwitches.h"

#include "content/screens/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SwitchButton.h"

namespace content {

void BuildMenuSwitches(engine::RectTransform* menu) {
    const struct {
        const char* name;
        SwitchButton::Kind kind;
        // Offset from the menu's middle: 470 between the two, less the width of 440, leaves a gap
        // of 30.
        float x;
    } switches[] = {{"SoundSwitch", SwitchButton::Kind::Sound, -235},
                    {"MusicSwitch", SwitchButton::Kind::Music, 235}};
    for (const auto& s : switches) {
        auto* r = ui::At(menu, s.name, engine::Vector2(0.5f, 0), engine::Vector2(s.x, 120),
                         engine::Vector2(440, 110));
        ui::Panel(r, engine::Color(0.05f, 0.08f, 0.16f, 0.55f));
        auto* caption = ui::Label(ui::Stretch(r, "Caption"), "", 50, engine::Color::White());
        // The caption stretches over the plate, so it leaves pointer hits to the plate.
        caption->raycastTarget = false;
        auto* button = r->GetSceneObject().AddComponent<SwitchButton>();
        button->kind = s.kind;
        button->caption = engine::Ref<engine::Text>(caption);
    }
}

} // namespace content
