#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderFrame.h"

#include <vector>

namespace engine {

// World-space lines that stay for a duration in seconds of game time (0: this frame only).
// Like the editor-only lines of other engines they are hidden in the game unless shown with
// SetVisible(true); they are kept and aged either way.
class DebugLines {
public:
    static void Draw(const Vector3& a, const Vector3& b, const Color& color, float duration = 0.0f);
    static void DrawRay(const Vector3& start, const Vector3& dir, const Color& color, float duration = 0.0f);

    static bool IsVisible();
    static void SetVisible(bool on);

    // Lines currently kept, as vertex pairs.
    static std::size_t Count();
    static void AppendTo(std::vector<LineVertex>& out);
    // After a frame was drawn: lines whose time is over go (a line of duration 0 lives for the
    // frame it was drawn in).
    static void Age(float dt);
    static void Clear();
};

} // namespace engine
