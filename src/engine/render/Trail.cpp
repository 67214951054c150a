/*
 * Records where an object has been and draws that path as a ribbon facing the camera. Advance ages
 * the stored points, drops the expired ones and adds the current position once the object has
 * moved far enough. Collect works on a copy of those points, rebuilds the trail's own mesh from it
 * and submits it once for each material that is set. The points are in world space and stay
 * ordered from oldest to newest, which the mesh building relies on.
 */
#include "engine/render/Trail.h"
#include "engine/core/EngineState.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderCollector.h"

#include <algorithm>

namespace engine {

namespace {
const std::shared_ptr<Material>& DefaultMaterial() {
    struct Default {
        std::shared_ptr<Material> material = Material::Create("Particles/Standard Unlit");
    };
    return EngineState::Get<Default>().material;
}
} // namespace

Trail::Trail() : mesh_(Mesh::Create("Trail")) {
    castShadows = false;
    receiveShadows = false;
    SetSharedMaterial(DefaultMaterial());
}

// A copy starts without a path: it was never where the original has been.
Trail::Trail(const Trail& o)
    : Renderer(o), time(o.time), startWidth(o.startWidth), endWidth(o.endWidth), startColor(o.startColor),
      endColor(o.endColor), minVertexDistance(o.minVertexDistance), emitting(o.emitting),
      mesh_(Mesh::Create("Trail")) {}

Trail::~Trail() = default;

void Trail::OnEnabledInHierarchy() {
    Renderer::OnEnabledInHierarchy();
    // Reactivated somewhere else: do not draw a streak from the old place.
    points_.clear();
}

void Trail::Advance(float dt) {
    // A negative dt counts as zero, so points never grow younger.
    for (Point& p : points_) p.age += std::max(0.0f, dt);
    points_.erase(
        std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age > time; }),
        points_.end());
    if (!emitting) return;
    Vector3 here = GetTransform().Position();
    // The empty test comes first because back() needs an element; it also restarts the path after
    // an object at rest has lost its last point.
    if (points_.empty() || (here - points_.back().position).Magnitude() >= minVertexDistance)
        points_.push_back({here, 0});
}

Bounds Trail::WorldBounds() const {
    Vector3 here = GetTransform().Position();
    Bounds b(here, Vector3(0, 0, 0));
    for (const Point& p : points_) b.Encapsulate(p.position);
    float w = std::max(startWidth, endWidth);
    // Collect moves vertices sideways by at most half a width, so padding by the larger full width
    // covers the ribbon in any direction.
    b.extents += Vector3(w, w, w);
    return b;
}

void Trail::Collect(RenderCollector& out) {
    // The newest point follows the object even between recorded points.
    std::vector<Point> pts = points_;
    Vector3 here = GetTransform().Position();
    if (emitting && (pts.empty() || (here - pts.back().position).SqrMagnitude() > 1e-8f))
        pts.push_back({here, 0});
    // Two points are the least that give a direction, and they also keep n - 1 below from being
    // zero. A time of zero would divide by zero in the fade.
    if (pts.size() < 2 || !SharedMaterial() || time <= 0) return;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    std::vector<int> tris;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The last point has no successor, so it reuses the direction of the segment before it.
        Vector3 dir =
            i + 1 < n ? pts[i + 1].position - pts[i].position : pts[i].position - pts[i - 1].position;
        Vector3 toCam = out.CameraPosition() - pts[i].position;
        // Perpendicular to both the path and the line to the camera, so the ribbon shows its broad
        // side.
        Vector3 side = Vector3::Cross(dir, toCam).Normalized();
        float t = std::clamp(pts[i].age / time, 0.0f, 1.0f); // 0 at the head, 1 at the tail
        float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        Color col(
            startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t);
        v.push_back(pts[i].position - side * half);
        v.push_back(pts[i].position + side * half);
        // Spread by point index, not by distance: 0 at the oldest point, 1 at the newest.
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        uv.insert(uv.end(), {Vector2(u, 0), Vector2(u, 1)});
        c.insert(c.end(), {col, col});
        if (i + 1 < n) {
            int b = static_cast<int>(i * 2);
            // Each point owns two vertices, so segment 1 starts at b = 2 and uses triangles 2, 3,
            // 4 and 4, 3, 5, sharing an edge.
            tris.insert(tris.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
    }
    mesh_->Clear();
    mesh_->SetVertices(std::move(v));
    mesh_->SetUv(std::move(uv));
    mesh_->SetColors(std::move(c));
    mesh_->SetTriangles(std::move(tris));
    for (const auto& m : SharedMaterials())
        if (m) out.Add(mesh_->Geometry(), m->State(), Matrix4x4(), here, false, false);
}

} // namespace engine
