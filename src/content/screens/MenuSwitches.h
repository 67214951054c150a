#pragma once

namespace engine {
class RectTransform;
}

namespace content {

// The sound and music switches along the bottom of the start menu.
void BuildMenuSwitches(engine::RectTransform* menu);

} // namespace content
