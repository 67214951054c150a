/*
 * Applies one colour, one font or both from the shared style to the component that type selects on
 * its own object. An object without that component is left as it is.
 */
#include "game/ui/FlexibleUIType.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "toolkit/Col.h"

void FlexibleUIType::OnSkinUI() {
    if (!skinData || !skinData->isUpdate) return;
    const auto& colors = skinData->colors;
    const auto& fonts = skinData->fonts;
    // Both lists need an entry even when type uses one of them, because both picks are made before
    // the switch.
    if (colors.empty() || fonts.empty() || colorIdx < 0 || fontIdx < 0) return;
    // An index past the end falls back to the first entry: 5 in a list of 3 gives colors[0].
    const engine::Color c = colors[static_cast<std::size_t>(colorIdx) < colors.size() ? colorIdx : 0];
    const std::shared_ptr<engine::Font>& f =
        fonts[static_cast<std::size_t>(fontIdx) < fonts.size() ? fontIdx : 0];

    engine::SceneObject& obj = go();
    // With isAplha set, the text keeps its own alpha, so a fade in progress survives restyling.
    auto textColor = [&](engine::Text& t) { t.color = isAplha ? Col::A(c, t.color.a) : c; };
    switch (type) {
    case UIType::Image:
        if (auto* img = obj.GetComponent<engine::Image>()) img->color = c;
        break;
    case UIType::Text:
        if (auto* t = obj.GetComponent<engine::Text>()) {
            textColor(*t);
            t->font = f;
        }
        break;
    case UIType::Shadow:
        if (auto* s = obj.GetComponent<engine::Shadow>()) s->effectColor = c;
        break;
    case UIType::TextColor:
        if (auto* t = obj.GetComponent<engine::Text>()) textColor(*t);
        break;
    case UIType::TextFont:
        if (auto* t = obj.GetComponent<engine::Text>()) t->font = f;
        break;
    }
}
