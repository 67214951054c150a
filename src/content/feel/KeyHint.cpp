/*
 * Records the first key press of the launch in a static flag shared by all hints, and keeps the
 * object's text enabled to match.
 */
#include "content/feel/KeyHint.h"

#include "content/feel/DevMode.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace content {

void KeyHint::Update() {
    using engine::Input;
    // A frame with a mouse press does not count, even if a key went down in it; the next key press
    // will.
    if (!KeyboardSeen && Input::AnyKeyDown() && !Input::GetMouseButtonDown(0) &&
        !Input::GetMouseButtonDown(1) && !Input::GetMouseButtonDown(2))
        KeyboardSeen = true;
    if (auto* t = GetComponent<engine::Text>(); t && t->IsEnabled() != (KeyboardSeen || DevMode::on))
        t->SetEnabled(KeyboardSeen || DevMode::on);
}

} // namespace content
