/*
 * Divides the distance wanted for a full-width drag by the window's width, so 20 over a width of
 * 1000 gives a sensitivity of 0.02.
 */
#include "content/characters/SteeringFit.h"

#include "engine/platform/Screen.h"
#include "game/player/Movement.h"

#include <algorithm>

namespace content {

void SteeringFit::Fit() {
    const int width = std::max(1, engine::Screen::Width());
    if (width == fittedWidth_ || !movement) return; // only when the window changed width
    movement->controlSensitivity = acrossScreen / static_cast<float>(width);
    fittedWidth_ = width;
}

} // namespace content
