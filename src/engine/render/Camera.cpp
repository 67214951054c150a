/*
 * Keeps the list of live cameras and converts points between world, viewport and screen space. The
 * hierarchy callbacks add and remove a camera, and Main and All read that list. The conversions
 * rest on PixelRect, the view matrix and the projection matrix, which are computed afresh on each
 * call, so a changed field or transform takes effect at once.
 */
#include "engine/render/Camera.h"
#include "engine/core/EngineState.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    struct All {
        std::vector<Camera*> list;
    };
    return EngineState::Get<All>().list;
}
} // namespace

// The list holds plain pointers, so a dying camera must take itself out; if it was already
// removed, the erase changes nothing.
Camera::~Camera() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Camera::OnEnabledInHierarchy() {
    auto& all = Registry();
    // The search keeps a camera from being listed twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisabledInHierarchy() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Camera*>& Camera::All() {
    return Registry();
}

Camera* Camera::Main() {
    for (Camera* c : Registry())
        if (c->GetSceneObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

Vector4 Camera::PixelRect() const {
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The edges are clamped, not the size: x 0.5 with width 0.75 on a 720 pixel wide screen runs
    // from 360 to 720, so the result is 360 wide.
    float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    return Vector4(x0 * sw, y0 * sh, std::max(0.0f, x1 - x0) * sw, std::max(0.0f, y1 - y0) * sh);
}

int Camera::PixelWidth() const {
    return std::max(1, static_cast<int>(std::lround(PixelRect().z)));
}
int Camera::PixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(PixelRect().w)));
}

float Camera::Aspect() const {
    Vector4 r = PixelRect();
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Our world is left-handed with +z forward; GL camera space looks down -z: flip z.
    Matrix4x4 worldToLocal = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * worldToLocal;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // The near plane stays above zero and the far plane beyond it, which keeps the projection from
    // dividing by zero depth.
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    Vector4 view = WorldToCameraMatrix() * Vector4(p.x, p.y, p.z, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    float w = clip.w != 0 ? clip.w : 1e-7f;
    return Vector3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Vector4 r = PixelRect();
    return Vector3(r.x + v.x * r.z, r.y + v.y * r.w, v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Vector4 r = PixelRect();
    return Vector3(r.z > 0 ? (s.x - r.x) / r.z : 0.0f, r.w > 0 ? (s.y - r.y) / r.w : 0.0f, s.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // The point on the near plane under the viewport point, in camera space (looking down -z).
    Matrix4x4 invProj = ProjectionMatrix().Inverse();
    // Viewport 0..1 becomes clip -1..1, where z = -1 is the near plane.
    Vector4 nearClip = invProj * Vector4(v.x * 2 - 1, v.y * 2 - 1, -1, 1);
    Vector3 nearView(nearClip.x / nearClip.w, nearClip.y / nearClip.w, nearClip.z / nearClip.w);
    Vector3 view;
    if (orthographic) {
        view = Vector3(nearView.x, nearView.y, -v.z);
    } else {
        // Slides the near-plane point along its line through the eye to depth v.z: with near 0.3
        // and v.z 3, nearView.z is -0.3 and k is 10.
        float k = nearView.z != 0 ? -v.z / nearView.z : 0.0f;
        view = nearView * k;
    }
    return WorldToCameraMatrix().Inverse().MultiplyPoint(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    // Two points at depths one unit apart give the perspective direction; orthographic rays all
    // run along the camera's forward axis.
    Vector3 a = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
    if (orthographic) return Ray(a, GetTransform().Forward());
    Vector3 b = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane + 1.0f));
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

} // namespace engine
