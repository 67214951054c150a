/*
 * Keeps vertex arrays and triangle indices consistent with one another and hands them to a backend
 * as raw float and index pointers. Positions have to be set first, because the other setters check
 * their input against the current vertex count. Arrays are taken by value, checked, then moved in,
 * so a refused call leaves the mesh as it was. Each accepted edit ends in Changed(), and the
 * resulting version travels with the object's id in Geometry().
 */
#include "engine/render/Mesh.h"

#include "engine/render/Graphics.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {

// Geometry() reinterprets these arrays as plain floats and 32-bit indices, so padding or an extra
// member in any of these types would shift every element after the first.
static_assert(sizeof(Vector3) == 3 * sizeof(float), "mesh arrays are handed to the backend as floats");
static_assert(sizeof(Vector2) == 2 * sizeof(float));
static_assert(sizeof(Color) == 4 * sizeof(float));
static_assert(sizeof(int) == sizeof(std::uint32_t));

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    return std::make_shared<Mesh>(std::move(name));
}

Mesh::Mesh(const Mesh& other)
    : Object(other), vertices_(other.vertices_), normals_(other.normals_), uv_(other.uv_),
      colors_(other.colors_), triangles_(other.triangles_), bounds_(other.bounds_) {}

Mesh::~Mesh() {
    // Id() is also the key that Geometry() puts in the view, so this names the same geometry the
    // backend was given.
    Graphics::ReleaseGeometry(Id());
}

void Mesh::Changed() {
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    Changed();
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    // Triangles that now point past the end would read garbage: drop them, as a resize would.
    for (int i : triangles_)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) {
            triangles_.clear();
            break;
        }
    // Optional arrays survive only if the vertex count is unchanged. Normals kept that way still
    // describe the old shape until RecalculateNormals() or SetNormals() is called.
    if (!normals_.empty() && normals_.size() != vertices_.size()) normals_.clear();
    if (!uv_.empty() && uv_.size() != vertices_.size()) uv_.clear();
    if (!colors_.empty() && colors_.size() != vertices_.size()) colors_.clear();
    RecalculateBounds();
    Changed();
}

namespace {
bool Refuse(const char* what, std::size_t got, std::size_t want) {
    Log::Error("Mesh: " + std::string(what) + " has " + std::to_string(got) + " entries but the mesh has " +
               std::to_string(want) + " vertices");
    // The constant false lets a setter log and fail in a single return statement.
    return false;
}
} // namespace

bool Mesh::SetNormals(std::vector<Vector3> n) {
    // An empty array passes the check and removes the normals; SetUv() and SetColors() treat empty
    // input the same way.
    if (!n.empty() && n.size() != vertices_.size()) return Refuse("normals", n.size(), vertices_.size());
    normals_ = std::move(n);
    Changed();
    return true;
}

bool Mesh::SetUv(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) return Refuse("uv", uv.size(), vertices_.size());
    uv_ = std::move(uv);
    Changed();
    return true;
}

bool Mesh::SetColors(std::vector<Color> c) {
    if (!c.empty() && c.size() != vertices_.size()) return Refuse("colors", c.size(), vertices_.size());
    colors_ = std::move(c);
    Changed();
    return true;
}

bool Mesh::SetTriangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        Log::Error("Mesh: triangle index count " + std::to_string(t.size()) + " is not a multiple of 3");
        return false;
    }
    // The whole list is checked before anything is stored. With 4 vertices the valid indices are 0
    // to 3; RecalculateNormals() relies on this and indexes without checks.
    for (int i : t)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) {
            Log::Error("Mesh: triangle index " + std::to_string(i) + " is out of range (" +
                       std::to_string(vertices_.size()) + " vertices)");
            return false;
        }
    triangles_ = std::move(t);
    RecalculateBounds();
    Changed();
    return true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0, 0, 0));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Clockwise front faces in a left-handed frame: (b-a) x (c-a) points out of the front.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is left unnormalized because its length is twice the triangle's area,
        // which gives the weighting: a right triangle with legs of 2 adds a vector of length 4,
        // one with legs of 1 adds length 1.
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) v = v.Normalized();
    normals_ = std::move(n);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 5 and 7 give 5 to 7,
    // not 0 to 7.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

GeometryView Mesh::Geometry() const {
    GeometryView g;
    g.key = Id();
    g.version = version_;
    g.vertexCount = vertices_.size();
    g.positions = reinterpret_cast<const float*>(vertices_.data());
    // An optional array is passed on only when it has one entry per vertex; otherwise the view
    // keeps its default for that pointer.
    if (normals_.size() == vertices_.size()) g.normals = reinterpret_cast<const float*>(normals_.data());
    if (uv_.size() == vertices_.size()) g.uvs = reinterpret_cast<const float*>(uv_.data());
    if (colors_.size() == vertices_.size()) g.colors = reinterpret_cast<const float*>(colors_.data());
    g.indices = reinterpret_cast<const std::uint32_t*>(triangles_.data());
    g.indexCount = triangles_.size();
    return g;
}

} // namespace engine
