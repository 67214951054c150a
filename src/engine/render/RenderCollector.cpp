/*
 * Turns what renderers submit for one camera into DrawItems appended to the caller's list. The
 * constructor reads the camera's position and axes once, so distances stay consistent during
 * collection. Camera and list are held by reference and must outlive the collector.
 */
#include "engine/render/RenderCollector.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

RenderCollector::RenderCollector(const Camera& camera, std::vector<DrawItem>& items)
    : camera_(camera), items_(items) {
    const Transform& t = camera.GetTransform();
    cameraPosition_ = t.Position();
    right_ = t.Right();
    up_ = t.Up();
    forward_ = t.Forward();
}

// Column-major: element (0, 3), the x translation, lands at index 12.
Mat4 RenderCollector::ToMat4(const Matrix4x4& m) {
    Mat4 out{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out[c * 4 + r] = m(r, c);
    return out;
}

// Absolute values make each axis add up the furthest reach of all three local extents. Unit
// extents turned 45 degrees about y give about 1.41 in x and z.
Bounds RenderCollector::TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 c = m.MultiplyPoint(local.center);
    Vector3 e = local.extents;
    Vector3 ext(std::abs(m(0, 0)) * e.x + std::abs(m(0, 1)) * e.y + std::abs(m(0, 2)) * e.z,
                std::abs(m(1, 0)) * e.x + std::abs(m(1, 1)) * e.y + std::abs(m(1, 2)) * e.z,
                std::abs(m(2, 0)) * e.x + std::abs(m(2, 1)) * e.y + std::abs(m(2, 2)) * e.z);
    Bounds b;
    b.center = c;
    b.extents = ext;
    return b;
}

void RenderCollector::Add(const Mesh& mesh, const Material& material, const Matrix4x4& model,
                          const Renderer& renderer) {
    Vector3 centre = model.MultiplyPoint(mesh.GetBounds().center);
    Add(mesh.Geometry(), material.State(), model, centre, renderer.castShadows, renderer.receiveShadows);
}

void RenderCollector::Add(const GeometryView& geometry, const MaterialState& material, const Matrix4x4& model,
                          const Vector3& sortPoint, bool castShadows, bool receiveShadows) {
    DrawItem d;
    d.geometry = geometry;
    d.material = material;
    d.model = ToMat4(model);
    // Keeps normals perpendicular under uneven scale: a model scaled by 2 in x scales normals by
    // 0.5 there.
    d.normalMatrix = ToMat4(model.Inverse().Transpose());
    d.distance = (sortPoint - cameraPosition_).Magnitude();
    d.castShadows = castShadows;
    d.receiveShadows = receiveShadows;
    // Read before the push, so it equals the item's index; RenderQueue::Sort breaks ties with it.
    d.order = items_.size();
    items_.push_back(d);
}

} // namespace engine
