#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Scene-wide lighting and fog, read by the render step each frame.
struct RenderSettings {
    static Color ambientLight;
    static bool fog;
    static FogMode fogMode; // Linear, Exponential or ExponentialSquared when fog is on
    static Color fogColor;
    static float fogStartDistance;
    static float fogEndDistance;
    static float fogDensity;
    // Shadows are drawn up to this distance from the camera.
    static float shadowDistance;
};

} // namespace engine
