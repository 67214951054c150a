/*
 * Builds meshes and checks them by counts and geometry instead of stored vertex lists. Counts come
 * from the segment numbers passed in, and facing is tested by comparing each triangle with a point
 * inside the solid. Some tests build several shapes into one `Mesh`, so a builder has to replace
 * the old contents and not append to them. The remaining tests cover the revolved profile, the
 * road and the baking of a transform, where bounds and normals must follow the vertices.
 */
#include "toolkit/Msh.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

std::size_t Tris(const Mesh& m) {
    return m.Triangles().size() / 3;
}

// Every non-degenerate triangle faces away from the point `inside(centroid)` gives for it,
// and so do the mesh's normals at its corners.
void ExpectOutward(const Mesh& m, const std::function<Vector3(const Vector3&)>& inside,
                   const std::string& what) {
    // The caller picks the reference point per centroid, since no single point lies inside a shape
    // such as a torus. The winding and the stored normals are tested separately: either can be
    // wrong while the other is right.
    const auto& v = m.Vertices();
    const auto& n = m.Normals();
    const auto& t = m.Triangles();
    // A failed assertion returns from this helper, which keeps the loop from reading normals that
    // do not exist.
    ASSERT_EQ(n.size(), v.size()) << what;
    // Failures are counted, so a wrongly wound shape reports one number instead of a message per
    // triangle.
    int bad = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[std::size_t(t[i])], b = v[std::size_t(t[i + 1])], c = v[std::size_t(t[i + 2])];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // The cross product is twice the area, so this skips triangles below about 5e-7. Where a
        // ring shrinks to a point the direction of such a triangle is only rounding noise.
        if (face.SqrMagnitude() < 1e-12f) continue;
        const Vector3 out = (a + b + c) / 3 - inside((a + b + c) / 3);
        if (Vector3::Dot(face, out) <= 0) ++bad;
        for (int k = 0; k < 3; ++k)
            if (Vector3::Dot(n[std::size_t(t[i + k])], out) <= 0) ++bad;
    }
    EXPECT_EQ(bad, 0) << what;
}

Vector3 Origin(const Vector3&) {
    return Vector3(0, 0, 0);
}

TEST(Msh, ShapesHaveTheirVertexAndTriangleCounts) {
    struct Case {
        std::string name;
        std::function<void(Mesh&)> build;
        std::size_t vertices, triangles;
    };
    // The sums follow from the arguments. A box has 6 faces of 4 vertices. The smooth cone has 64
    // side triangles and two caps of 32 - 2. Each pole row of the sphere gives one triangle per
    // slice: 32 * (2 * 16 - 2) = 960. Ico level n has 20 * 4^(n-1) triangles, and the torus has
    // (48 + 1) * (12 + 1) vertices because both seams are doubled.
    const Case cases[] = {
        {"box", [](Mesh& m) { Msh::Box(m, Vector3(1, 1, 1)); }, 24, 12},
        {"cone smooth", [](Mesh& m) { Msh::Cone(m, 32, 1, 0.5f, 2, true); }, 130, 64 + 60},
        {"uv sphere", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 1, true); }, 559, 960},
        {"ico 1", [](Mesh& m) { Msh::IcoSphere(m, 1, 1); }, 12, 20},
        {"ico 2", [](Mesh& m) { Msh::IcoSphere(m, 2, 1); }, 42, 80},
        {"ico 3", [](Mesh& m) { Msh::IcoSphere(m, 3, 1); }, 162, 320},
        {"torus", [](Mesh& m) { Msh::Torus(m, 48, 12, 2, 0.5f, true); }, 637, 1152},
        // Flat variants: one vertex per triangle corner.
        {"cone flat", [](Mesh& m) { Msh::Cone(m, 32, 1, 1, 2, false); }, 3 * 124, 124},
        {"sector", [](Mesh& m) { Msh::SectorSegment(m, 1, 1, 0, 90, 120, 8, false); }, 3 * (2 * 10 + 16),
         2 * 10 + 16},
        {"segment", [](Mesh& m) { Msh::SectorSegment(m, 1, 1, 0, 90, 120, 8, true); }, 3 * (2 * 9 + 16),
         2 * 9 + 16},
    };
    for (const Case& c : cases) {
        // A new mesh for each case, so the counts cannot include anything left from the previous
        // one.
        Mesh m;
        c.build(m);
        EXPECT_EQ(m.VertexCount(), c.vertices) << c.name;
        EXPECT_EQ(Tris(m), c.triangles) << c.name;
        EXPECT_EQ(m.Normals().size(), m.VertexCount()) << c.name;
    }
}

TEST(Msh, ClosedShapesFaceOutwards) {
    Mesh m;
    Msh::Box(m, Vector3(1, 2, 3));
    ExpectOutward(m, Origin, "box");
    const Vector3 axes[6] = {Vector3(-1, 0, 0), Vector3(1, 0, 0),  Vector3(0, -1, 0),
                             Vector3(0, 1, 0),  Vector3(0, 0, -1), Vector3(0, 0, 1)};
    // Each face owns four consecutive vertices in the order of `axes`, so face f starts at 4 * f.
    // The UV check below relies on this too: 16 is the first vertex of face 4, -z.
    for (int f = 0; f < 6; ++f) EXPECT_EQ(m.Normals()[std::size_t(4 * f)], axes[f]);
    ASSERT_EQ(m.Uv().size(), 24u);
    EXPECT_EQ(m.Uv()[16], Vector2(0.25f, 1.0f / 3)); // -z in the centre cell
    for (bool smooth : {true, false}) {
        Msh::Cone(m, 16, 1, 0.4f, 2, smooth);
        ExpectOutward(m, Origin, "cone");
        Msh::UvSphere(m, 16, 8, 1.5f, smooth);
        ExpectOutward(m, Origin, "uv sphere");
        Msh::Torus(m, 24, 8, 2, 0.5f, smooth);
        // The origin lies in the hole of the torus, so the reference is the nearest point on the
        // centre ring of radius 2.
        ExpectOutward(
            m, [](const Vector3& p) { return Vector3(p.x, 0, p.z).Normalized() * 2; }, "torus");
    }
    Msh::IcoSphere(m, 3, 2);
    ExpectOutward(m, Origin, "ico");
    // Subdivided points have to be pushed out to the radius; edge midpoints left in place would be
    // closer than 2. It also shows that the torus is gone from the mesh.
    for (const auto& v : m.Vertices()) EXPECT_NEAR(v.Magnitude(), 2, 1e-4f);
    Msh::SectorSegment(m, 2, 1, 0.5f, 0, 90, 6, false);
    ExpectOutward(
        m, [](const Vector3&) { return Vector3(0.7f, 0.5f, 0); }, "sector");
}

TEST(Msh, RevolvedProfileClosesOnTheAxisAndIsPlacedByTf) {
    Mesh m;
    const std::vector<Vector2> vase = {{1, 0}, {1.5f, 1}, {0.8f, 2}, {1, 3}};
    Msh::RotModel(m, true, true, 12, vase, Tf(Vector3(0, 1, 0), Vector3(0, 0, 0), Vector3(2, 1, 2)));
    // Closing both ends adds a point on the axis at each, so 4 profile points become 6 and 5
    // strips. With 12 segments that makes 2 * 12 * 5 = 120 triangles, including those without area
    // at the axis.
    const std::size_t K = vase.size() + 2;
    EXPECT_EQ(Tris(m), 2 * 12 * (K - 1));
    float minY = 1e9f, maxY = -1e9f, maxR = 0;
    for (const auto& v : m.Vertices()) {
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        maxR = std::max(maxR, std::hypot(v.x, v.z));
    }
    // The profile runs from y = 0 to 3 and is moved up by 1. The radius is scaled, the height is
    // not.
    EXPECT_FLOAT_EQ(minY, 1);
    EXPECT_FLOAT_EQ(maxY, 4);
    EXPECT_NEAR(maxR, 3, 1e-4f); // 1.5 scaled by 2
    for (const auto& uv : m.Uv()) EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1.0001f);
    ExpectOutward(
        m, [](const Vector3&) { return Vector3(0, 2.5f, 0); }, "revolved"); // caps included
    // A profile of no length must not give NaN coordinates.
    Msh::RotModel(m, false, true, 6, {{1, 0}, {1, 0}});
    for (const auto& uv : m.Uv()) EXPECT_FALSE(std::isnan(uv.y));
}

TEST(Msh, RoadIsABoxSectionAlongThePolyline) {
    Mesh m;
    const std::vector<Vector3> pts = {{0, 0, 0}, {0, 0, 10}, {10, 0, 20}};
    Msh::Road(m, false, pts, Vector2(4, 1));
    const std::size_t N = pts.size();
    // A segment has 4 sides of 2 triangles and the two end caps have 2 each: 8 * 2 + 4 = 20 here.
    EXPECT_EQ(Tris(m), 8 * (N - 1) + 4);
    EXPECT_EQ(m.Uv().size(), m.VertexCount());
    const auto& b = m.GetBounds();
    EXPECT_NEAR(b.Min().y, -0.5f, 1e-4f);
    EXPECT_NEAR(b.Max().y, 0.5f, 1e-4f);
    EXPECT_NEAR(b.Min().x, -2, 1e-4f); // the first segment runs along +z, 4 wide
    // The walls face away from the centre line; the start cap faces back (-z).
    int bad = 0;
    // The sides do not share vertices: 4 sides * 2 triangles * 3 corners fill the first 24
    // entries, so the vertices can be read in threes without the index list.
    for (std::size_t i = 0; i + 2 < 24; i += 3) { // the first segment's four sides
        const Vector3 c = (m.Vertices()[i] + m.Vertices()[i + 1] + m.Vertices()[i + 2]) / 3;
        // The first segment's centre line is x = y = 0, so a centroid's x and y point outwards.
        // Centroids at the very ends are left out.
        if (c.z > 0.1f && c.z < 9.9f && Vector3::Dot(m.Normals()[i], Vector3(c.x, c.y, 0)) <= 0) ++bad;
    }
    EXPECT_EQ(bad, 0);
    // The caps follow the sides of all the segments, here from vertex 48.
    const std::size_t cap = 24 * (N - 1);
    EXPECT_NEAR(m.Normals()[cap].z, -1, 1e-4f);
    Mesh loop;
    Msh::Road(loop, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, Vector2(2, 0.5f));
    // Closing the loop adds the segment from the last point to the first, so four points make four
    // segments; the two caps are still counted.
    EXPECT_EQ(Tris(loop), 8u * 4 + 4);
    Mesh untouched;
    Msh::Box(untouched, Vector3(1, 1, 1));
    // One point makes no segment, so the call has to leave the mesh alone and the box keeps its 24
    // vertices.
    Msh::Road(untouched, false, {{0, 0, 0}}, Vector2(1, 1));
    EXPECT_EQ(untouched.VertexCount(), 24u);
}

TEST(Msh, UpdTfBakesTheRecordIntoVerticesAndNormals) {
    Mesh m;
    Msh::Box(m, Vector3(1, 1, 1));
    // Scale comes first, then rotation, then the move. The bounds have to be renewed as well, or
    // their centre would stay at 0 instead of 5.
    Msh::UpdTf(m, Tf(Vector3(5, 0, 0), Vector3(0, 90, 0), Vector3(2, 1, 1)));
    // The +x face (normal +x) turned 90 degrees about y faces -z, at z = -1 (half of 2).
    EXPECT_EQ(m.Normals()[4], Vector3(0, 0, -1));
    EXPECT_NEAR(m.Vertices()[4].z, -1, 1e-5f);
    EXPECT_NEAR(m.GetBounds().center.x, 5, 1e-5f);
}

} // namespace
