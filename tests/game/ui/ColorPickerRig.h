#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ColorPicker.h"

#include <string>

// A colour picker laid out in pixels under `parent` (a canvas at scale 1): the square 300 x 300
// with its lower-left corner at (100, 100) on the screen, the hue bar 40 x 300 at (420, 100), the
// opacity bar 300 x 40 at (100, 40) and the swatch beside them.
namespace rig {

inline engine::RectTransform* Box(engine::RectTransform* parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size, bool image = true) {
    auto* r = engine::RectTransform::Create(name, parent);
    r->SetAnchors(engine::Vector2(0, 0), engine::Vector2(0, 0));
    r->SetPivot(engine::Vector2(0, 0));
    r->SetAnchoredPosition(pos);
    r->SetSizeDelta(size);
    if (image) r->GetSceneObject().AddComponent<engine::Image>();
    return r;
}

// The picker object is named "ColorPicker"; the picker script is added last, after its children.
inline ColorPicker* BuildPicker(engine::RectTransform* parent,
                                engine::Vector2 at = engine::Vector2(100, 40)) {
    auto* root = Box(parent, "ColorPicker", at, engine::Vector2(420, 360), false);
    auto* sv = Box(root, "SaturationValue", engine::Vector2(0, 60), engine::Vector2(300, 300));
    Box(sv, "Knob", engine::Vector2(0, 0), engine::Vector2(16, 16));
    auto* hue = Box(root, "Hue", engine::Vector2(320, 60), engine::Vector2(40, 300));
    Box(hue, "Knob", engine::Vector2(0, 0), engine::Vector2(40, 8));
    auto* alpha = Box(root, "Alpha", engine::Vector2(0, 0), engine::Vector2(300, 40));
    Box(alpha, "Knob", engine::Vector2(0, 0), engine::Vector2(8, 40));
    auto* result = Box(root, "Result", engine::Vector2(380, 0), engine::Vector2(40, 40), false);
    Box(result, "Result", engine::Vector2(0, 0), engine::Vector2(40, 40));
    return root->GetSceneObject().AddComponent<ColorPicker>();
}

} // namespace rig
