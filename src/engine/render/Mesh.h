#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Triangle mesh data, free of GL: positions, optional per-vertex normals, UVs and colours, and
// three indices per triangle (clockwise seen from the front). Setting the triangles
// recalculates the bounds; every change bumps Version() so a backend re-uploads only what changed.
// Meshes are shared assets: hold them by std::shared_ptr (MeshFilter does); Ref<Mesh> serves
// as a weak handle.
class Mesh : public Object {
public:
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh");

    Mesh() : Object("Mesh") {}
    explicit Mesh(std::string name) : Object(std::move(name)) {}
    Mesh(const Mesh& other);
    ~Mesh() override;

    // Removes all vertex data and triangles.
    void Clear();

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    std::size_t VertexCount() const { return vertices_.size(); }

    void SetVertices(std::vector<Vector3> v);
    // Per-vertex arrays must match the vertex count (or be empty); a mismatch is refused with an
    // error in the log, leaving the mesh as it was.
    bool SetNormals(std::vector<Vector3> n);
    bool SetUv(std::vector<Vector2> uv);
    bool SetColors(std::vector<Color> c);
    // Indices must be a multiple of three, each below the vertex count; otherwise refused.
    bool SetTriangles(std::vector<int> t);

    // Area-weighted normals over shared vertices (flat faces when no vertex is shared).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }

    std::uint32_t Version() const { return version_; }
    // The view a backend draws; valid until the mesh changes.
    GeometryView Geometry() const;

private:
    void Changed();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint32_t version_ = 1;
};

} // namespace engine
