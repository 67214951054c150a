/*
 * Builds the vertex and index lists of simple shapes, and scene objects that show them. Each
 * builder fills lists centred on the origin and hands them to Finish, which moves them into a new
 * Mesh. For a triangle (a, b, c), the cross product (b - a) x (c - a) points the way its normals
 * do, and new shapes must keep that winding. GetMesh builds a shape on first request and keeps it
 * in the engine state, so objects from Create share meshes and one default material.
 */
#include "engine/render/Primitives.h"
#include "engine/core/EngineState.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Gives Create its fallback name. The return after the switch covers values outside the enum.
const char* TypeName(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Plane:
        return "Plane";
    case PrimitiveType::Quad:
        return "Quad";
    }
    return "Primitive";
}

// Rings of a lat-long surface: vertex (ring i, column j); triangles wind clockwise from outside.
void LatLongTriangles(std::vector<int>& tris, int rings, int segments, int firstVertex = 0) {
    // A row has one more vertex than segments: the last column repeats the first position but has
    // u = 1 instead of 0, so the texture closes at the seam.
    const int cols = segments + 1;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // With 24 segments a row has 25 vertices, so ring 1, column 2 gives a = 27, b = 28, d
            // = 52, c = 53.
            int a = firstVertex + i * cols + j, b = a + 1, d = a + cols, c = d + 1;
            tris.insert(tris.end(), {a, b, d, b, c, d});
        }
}

// Takes the lists by value so that builders can move them in. v, n and uv run parallel, one entry
// per vertex, and t indexes into them.
void Finish(Mesh& m, std::vector<Vector3> v, std::vector<Vector3> n, std::vector<Vector2> uv,
            std::vector<int> t) {
    m.SetVertices(std::move(v));
    m.SetNormals(std::move(n));
    m.SetUv(std::move(uv));
    m.SetTriangles(std::move(t));
}

} // namespace

// Uses 24 vertices rather than 8, because each corner belongs to three faces with different
// normals. `size` holds full edge lengths: (2, 4, 6) gives h = (1, 2, 3), and the corner signs
// (-1, 1, 1) become (-1, 2, 3).
std::shared_ptr<Mesh> Primitives::Box(const Vector3& size) {
    auto mesh = Mesh::Create("Cube");
    Vector3 h = size * 0.5f;
    // Per face: four corners as signs, the normal; triangles (0, 1, 3), (3, 1, 2).
    struct Face {
        std::array<std::array<float, 3>, 4> c;
        Vector3 n;
    };
    const Face faces[] = {
        {{{{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}}, Vector3(-1, 0, 0)},
        {{{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}}, Vector3(1, 0, 0)},
        {{{{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}}, Vector3(0, -1, 0)},
        {{{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}}, Vector3(0, 1, 0)},
        {{{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}}, Vector3(0, 0, -1)},
        {{{{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}}, Vector3(0, 0, 1)},
    };
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    for (const Face& f : faces) {
        // Index of the face's first vertex, taken before its corners are added. The second face
        // has base 4 and triangles (4, 5, 7) and (7, 5, 6).
        int base = static_cast<int>(v.size());
        for (int k = 0; k < 4; ++k) {
            v.emplace_back(f.c[k][0] * h.x, f.c[k][1] * h.y, f.c[k][2] * h.z);
            n.push_back(f.n);
        }
        uv.insert(uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
        t.insert(t.end(), {base, base + 1, base + 3, base + 3, base + 1, base + 2});
    }
    Finish(*mesh, std::move(v), std::move(n), std::move(uv), std::move(t));
    return mesh;
}

// Both counts are divisors and must be above zero. The defaults give 17 rows of 25 vertices, 425
// in all. The first and last rows collapse to a point at the poles, so one of the two triangles in
// each cell there has no area.
std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    auto mesh = Mesh::Create("Sphere");
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    for (int i = 0; i <= rings; ++i) {
        float theta = kPi * i / rings; // 0 at the top
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * j / segments;
            // A unit vector from the centre, so it serves as the normal and, scaled by the radius,
            // as the position.
            Vector3 d(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            v.push_back(d * radius);
            n.push_back(d);
            uv.emplace_back(static_cast<float>(j) / segments, 1.0f - static_cast<float>(i) / rings);
        }
    }
    LatLongTriangles(t, rings, segments);
    Finish(*mesh, std::move(v), std::move(n), std::move(uv), std::move(t));
    return mesh;
}

// `height` includes both round ends: radius 0.5 and height 2 leave half = 0.5, so the straight
// side runs from y = -0.5 to 0.5 and the tip is at 1. A height below twice the radius gives a
// plain sphere.
std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
    auto mesh = Mesh::Create("Capsule");
    // The hemispheres split at rings / 2, which is the equator only for an even count, so 15
    // becomes 16.
    if (rings % 2) ++rings;
    float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    // The equator ring appears twice (top and bottom hemisphere), joined by the straight side.
    for (int i = 0; i <= rings + 1; ++i) {
        // With 16 rings, rows 0 to 8 form the top half; row 9 uses ring 8 again with the lower
        // offset, and row 17 ends at ring 16.
        int ring = i <= rings / 2 ? i : i - 1;
        float theta = kPi * ring / rings;
        float offset = i <= rings / 2 ? half : -half;
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * j / segments;
            Vector3 d(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            v.push_back(d * radius + Vector3(0, offset, 0));
            n.push_back(d);
            uv.emplace_back(static_cast<float>(j) / segments, 1.0f - static_cast<float>(i) / (rings + 1));
        }
    }
    LatLongTriangles(t, rings + 1, segments);
    Finish(*mesh, std::move(v), std::move(n), std::move(uv), std::move(t));
    return mesh;
}

// The side and the caps have separate vertices, because at the rim the side's normals point
// outwards and the caps' up or down.
std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    auto mesh = Mesh::Create("Cylinder");
    float h = height * 0.5f;
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * j / segments;
            Vector3 d(std::cos(phi), 0, std::sin(phi));
            v.push_back(d * radius + Vector3(0, i == 0 ? h : -h, 0));
            n.push_back(d);
            uv.emplace_back(static_cast<float>(j) / segments, i == 0 ? 1.0f : 0.0f);
        }
    // Numbers its vertices from 0, so the side must be the first thing added to v.
    LatLongTriangles(t, 1, segments);
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? h : -h;
        int centre = static_cast<int>(v.size());
        v.emplace_back(0, y, 0);
        n.emplace_back(0, cap == 0 ? 1.0f : -1.0f, 0);
        uv.emplace_back(0.5f, 0.5f);
        // No repeated seam vertex is needed here: cap uvs map a flat disc and have no jump at the
        // last segment.
        for (int j = 0; j < segments; ++j) {
            float phi = 2 * kPi * j / segments;
            v.emplace_back(std::cos(phi) * radius, y, std::sin(phi) * radius);
            n.emplace_back(0, cap == 0 ? 1.0f : -1.0f, 0);
            uv.emplace_back(0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi));
        }
        for (int j = 0; j < segments; ++j) {
            // The modulo closes the fan: with 24 segments, j = 23 joins centre + 24 back to centre
            // + 1.
            int p = centre + 1 + j, q = centre + 1 + (j + 1) % segments;
            // The caps face opposite ways, so the lower one swaps p and q to keep the winding
            // clockwise from outside.
            if (cap == 0)
                t.insert(t.end(), {centre, q, p});
            else
                t.insert(t.end(), {centre, p, q});
        }
    }
    Finish(*mesh, std::move(v), std::move(n), std::move(uv), std::move(t));
    return mesh;
}

// `cells` counts squares along each side and must be above zero. The default 10 gives 121 vertices
// and 200 triangles.
std::shared_ptr<Mesh> Primitives::Plane(float width, float depth, int cells) {
    auto mesh = Mesh::Create("Plane");
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            float u = static_cast<float>(x) / cells, w = static_cast<float>(z) / cells;
            v.emplace_back((u - 0.5f) * width, 0, (w - 0.5f) * depth);
            n.emplace_back(0, 1, 0);
            uv.emplace_back(u, w);
        }
    const int cols = cells + 1;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // With 10 cells, x = 2 and z = 1 give a = 13, b = 24, c = 25, d = 14.
            int a = z * cols + x, b = a + cols, c = b + 1, d = a + 1;
            t.insert(t.end(), {a, b, c, a, c, d});
        }
    Finish(*mesh, std::move(v), std::move(n), std::move(uv), std::move(t));
    return mesh;
}

// Two triangles share the diagonal from bottom left to top right; the +z side has none of its own.
std::shared_ptr<Mesh> Primitives::Quad(float width, float height) {
    auto mesh = Mesh::Create("Quad");
    float w = width * 0.5f, h = height * 0.5f;
    Finish(*mesh, {Vector3(-w, -h, 0), Vector3(-w, h, 0), Vector3(w, h, 0), Vector3(w, -h, 0)},
           {Vector3(0, 0, -1), Vector3(0, 0, -1), Vector3(0, 0, -1), Vector3(0, 0, -1)},
           {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}, {0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Mesh> Primitives::GetMesh(PrimitiveType type) {
    // Built once per engine, shared by every primitive object.
    struct Meshes {
        std::array<std::shared_ptr<Mesh>, 6> byType;
    };
    // The enum value is the array index, so a new PrimitiveType needs a larger array as well as a
    // case below. `slot` is a reference, so assigning it is what stores the mesh for later calls.
    auto& slot = EngineState::Get<Meshes>().byType[static_cast<int>(type)];
    if (!slot) {
        switch (type) {
        case PrimitiveType::Sphere:
            slot = Sphere(0.5f);
            break;
        case PrimitiveType::Capsule:
            slot = Capsule(0.5f, 2.0f);
            break;
        case PrimitiveType::Cylinder:
            slot = Cylinder(0.5f, 2.0f);
            break;
        case PrimitiveType::Cube:
            slot = Box(Vector3(1, 1, 1));
            break;
        case PrimitiveType::Plane:
            slot = Plane(10, 10);
            break;
        case PrimitiveType::Quad:
            slot = Quad(1, 1);
            break;
        }
    }
    return slot;
}

// The material is made by the member's initializer when the Default object is constructed; later
// calls return the same one.
const std::shared_ptr<Material>& Primitives::DefaultMaterial() {
    struct Default {
        std::shared_ptr<Material> material = [] {
            auto m = Material::Create("Standard");
            m->SetName("Default-Material");
            return m;
        }();
    };
    return EngineState::Get<Default>().material;
}

// An empty name becomes the type's name. Mesh and material are assigned as shared, so to recolour
// one object go through its renderer's GetMaterial(), which copies first.
SceneObject* Primitives::Create(PrimitiveType type, std::string name) {
    SceneObject* obj = SceneObject::Create(name.empty() ? TypeName(type) : std::move(name));
    obj->AddComponent<MeshFilter>()->SetSharedMesh(GetMesh(type));
    obj->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return obj;
}

} // namespace engine
