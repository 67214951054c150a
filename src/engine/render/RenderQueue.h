#pragma once

#include "engine/render/RenderFrame.h"

#include <vector>

namespace engine {

// Queue numbers: below kTransparentQueue everything is drawn opaque-style (front to back, to
// save fill); from it on, back to front so blending sees what lies behind.
struct RenderQueue {
    static constexpr int kGeometry = 2000;
    static constexpr int kAlphaTest = 2450;
    static constexpr int kTransparentQueue = 2501;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;

    // Orders by queue number; within the opaque range nearest first, within the transparent
    // range farthest first; ties keep their submission order.
    static void Sort(std::vector<DrawItem>& items);
};

} // namespace engine
