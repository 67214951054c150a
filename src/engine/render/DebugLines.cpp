/*
 * Keeps a shared list of timed world-space lines, which AppendTo turns into vertex pairs and Age
 * shortens and prunes after drawing.
 */
#include "engine/render/DebugLines.h"
#include "engine/core/EngineState.h"

#include <algorithm>

namespace engine {

namespace {
struct Line {
    Vector3 a, b;
    Color color;
    float left;
};
struct State {
    std::vector<Line> lines;
    bool visible = false;
};
State& S() {
    return EngineState::Get<State>();
}
} // namespace

void DebugLines::Draw(const Vector3& a, const Vector3& b, const Color& color, float duration) {
    // A negative duration counts as 0.
    S().lines.push_back({a, b, color, std::max(0.0f, duration)});
}

void DebugLines::DrawRay(const Vector3& start, const Vector3& dir, const Color& color, float duration) {
    Draw(start, start + dir, color, duration);
}

bool DebugLines::IsVisible() {
    return S().visible;
}
void DebugLines::SetVisible(bool on) {
    S().visible = on;
}
std::size_t DebugLines::Count() {
    return S().lines.size();
}

// Adds to what out already holds and does not look at the visible flag, so the caller has to check
// IsVisible.
void DebugLines::AppendTo(std::vector<LineVertex>& out) {
    for (const Line& l : S().lines) {
        Rgba c{l.color.r, l.color.g, l.color.b, l.color.a};
        out.push_back({l.a.x, l.a.y, l.a.z, c});
        out.push_back({l.b.x, l.b.y, l.b.z, c});
    }
}

void DebugLines::Age(float dt) {
    auto& lines = S().lines;
    for (Line& l : lines) l.left -= dt;
    // A line of 0.05 seconds aged by 0.02 goes at the third call; one of duration 0 goes at the
    // first, even when dt is 0.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const Line& l) { return l.left <= 0; }),
                lines.end());
}

void DebugLines::Clear() {
    S().lines.clear();
}

} // namespace engine
