/*
 * Screen geometry for the markers: picks the camera, tests whether a world point is in view, and
 * finds the angle and edge point for a target out of view. ScreenPosition feeds isOnScreen, while
 * GetRotation and GetPivot work in pixels with y downwards. RetineAspect reads the manager's
 * reference resolution to scale GUI rectangles.
 */
#include "game/ui/HWPUtility.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/ui/HWPManager.h"

#include <cmath>

namespace HWPUtility {

engine::Camera* mCamera() {
    if (engine::Camera* main = engine::Camera::Main()) return main;
    const auto& all = engine::Camera::All();
    return all.empty() ? nullptr : all.front();
}

// x and y are fractions of the camera's view, but z is the world z and not a depth, so isOnScreen
// needs the world position as well.
engine::Vector3 ScreenPosition(const engine::Vector3& worldPos) {
    engine::Camera* cam = mCamera();
    if (!cam) return {0.5f, 0.5f, 0.5f};
    const engine::Vector3 s = cam->WorldToScreenPoint(worldPos);
    return {s.x / float(cam->PixelWidth()), s.y / float(cam->PixelHeight()), worldPos.z};
}

engine::Vector3 ScreenPosition(const engine::Transform& t) {
    return ScreenPosition(t.Position());
}

bool isOnScreen(const engine::Vector3& pos, const engine::Vector3& worldPos) {
    if (pos.x < 0.001f || pos.x > 0.999f || pos.y < 0.001f || pos.y > 0.999f) return false;
    engine::Camera* cam = mCamera();
    if (!cam) return true;
    const engine::Transform& ct = cam->GetTransform();
    // A point behind the camera can still project into the view, so it must also lie in front.
    return engine::Vector3::Dot(ct.Forward(), worldPos - ct.Position()) > 0;
}

bool isOnScreen(const engine::Vector3& pos, const engine::Transform& t) {
    return isOnScreen(pos, t.Position());
}

float GetRotation(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    float deg = std::atan((y2 - y1) / dx) * 180.0f / 3.141593f;
    // atan covers only -90 to 90, so leftward directions need half a turn: dx = -800, dy = 800
    // gives -45, then 135, which is down and left.
    if (dx < 0) deg += 180;
    return deg;
}

namespace {
int Width() {
    engine::Camera* cam = mCamera();
    return cam ? cam->PixelWidth() : engine::Screen::Width();
}
int Height() {
    engine::Camera* cam = mCamera();
    return cam ? cam->PixelHeight() : engine::Screen::Height();
}
} // namespace

float GetScreenSlope() {
    return float(Height()) / float(Width());
}

int MiddleWidth() {
    return Width() / 2;
}

int MidlleHeight() {
    return Height() / 2;
}

// Follows the ray from the centre through (h, v) to the border, inset by half of size. On 1600 x
// 900 with size 30, (1200, 1650) is steeper than the diagonal, so t = 435 / 1200 and the result is
// (945, 885).
engine::Vector2 GetPivot(float h, float v, float size) {
    const float W = float(Width()), H = float(Height());
    const float hp = h - W / 2, vp = v - H / 2, s = size / 2;
    const float slope = H / W, ratio = vp / hp;
    if (ratio > slope || ratio < -slope) {
        float t = (float(MidlleHeight()) - s) / vp;
        if (vp < 0) t = -t;
        return {float(MiddleWidth()) + hp * t, vp < 0 ? s : H - s};
    }
    float t = (float(MiddleWidth()) - s) / hp;
    if (hp < 0) t = -t;
    return {hp < 0 ? s : W - s, float(MidlleHeight()) + vp * t};
}

float HalfSize(float s) {
    return s * 0.5f;
}

float RetineAspect() {
    HWPManager* m = HWPManager::instance();
    if (!m || m->m_ReferenceResolution.x <= 0 || m->m_ReferenceResolution.y <= 0) return 1;
    const float lw = std::log2(float(engine::Screen::Width()) / m->m_ReferenceResolution.x);
    const float lh = std::log2(float(engine::Screen::Height()) / m->m_ReferenceResolution.y);
    // Blends the two ratios as powers of two: width ratio 2 and height ratio 1 at match 0.5 give
    // about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * m->m_MatchWidthOrHeight);
}

engine::Rect ScalerRect(const engine::Rect& r) {
    const float k = RetineAspect();
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

} // namespace HWPUtility
