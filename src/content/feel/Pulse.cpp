/*
 * Scales its object in x and y along a cosine wave, on unscaled time so that it keeps moving while
 * the time scale is 0.
 */
#include "content/feel/Pulse.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace content {

void Pulse::Update() {
    t_ += engine::Time::UnscaledDeltaTime();
    if (period <= 0) return;
    // Runs from 0 up to 1 at half a period and back, so the scale starts at 1 without a jump.
    const float phase = 0.5f - 0.5f * std::cos(6.2831853f * t_ / period);
    const float s = 1 + (amount - 1) * phase;
    GetTransform().SetLocalScale(engine::Vector3(s, s, 1));
}

} // namespace content
