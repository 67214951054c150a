#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// Draws the graphic of its object once more, behind it, moved by effectDistance (local units,
// y up: the default falls to the lower right) in effectColor.
class Shadow final : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true; // the shadow's alpha is also scaled by the graphic's
};

} // namespace engine
