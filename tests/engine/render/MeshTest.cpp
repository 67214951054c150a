#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(Mesh, RecalculatedNormalsPointOutOfClockwiseFaces) {
    // Every built-in shape winds clockwise seen from outside: recomputed normals agree with the
    // given ones.
    for (auto type :
         {engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule,
          engine::PrimitiveType::Cylinder, engine::PrimitiveType::Plane, engine::PrimitiveType::Quad}) {
        auto given = engine::Primitives::GetMesh(type);
        engine::Mesh copy(*given);
        copy.RecalculateNormals();
        int agree = 0;
        for (std::size_t i = 0; i < copy.VertexCount(); ++i)
            agree += Vector3::Dot(copy.Normals()[i], given->Normals()[i]) > 0.5f;
        // Pole and seam vertices of degenerate triangles may be off; nearly all must agree.
        EXPECT_GE(agree, static_cast<int>(copy.VertexCount() * 9 / 10)) << static_cast<int>(type);
    }
    auto cube = engine::Primitives::GetMesh(engine::PrimitiveType::Cube);
    EXPECT_EQ(cube->VertexCount(), 24u);
    EXPECT_EQ(cube->Triangles().size(), 36u);
    EXPECT_EQ(cube->GetBounds().Size(), Vector3(1, 1, 1));
    EXPECT_EQ(engine::Primitives::GetMesh(engine::PrimitiveType::Sphere)->GetBounds().Size(),
              Vector3(1, 1, 1));
    EXPECT_EQ(engine::Primitives::GetMesh(engine::PrimitiveType::Capsule)->GetBounds().Size(),
              Vector3(1, 2, 1));
}

TEST(Mesh, SharedVerticesAverageAndBadDataIsRefused) {
    engine::Mesh m;
    m.SetVertices({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    // Two faces meeting at the edge 0-1: one facing +y, one facing +x.
    ASSERT_TRUE(m.SetTriangles({0, 1, 2, 0, 3, 1}));
    m.RecalculateNormals();
    EXPECT_EQ(m.Normals()[2], Vector3(0, 1, 0));
    EXPECT_EQ(m.Normals()[3], Vector3(1, 0, 0));
    EXPECT_EQ(m.Normals()[0], Vector3(1, 1, 0).Normalized());
    EXPECT_EQ(m.GetBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(m.GetBounds().Max(), Vector3(1, 1, 1));

    auto version = m.Version();
    EXPECT_FALSE(m.SetTriangles({0, 1}));    // not a multiple of three
    EXPECT_FALSE(m.SetTriangles({0, 1, 4})); // past the last vertex
    EXPECT_FALSE(m.SetTriangles({0, -1, 2}));
    EXPECT_FALSE(m.SetUv({engine::Vector2(0, 0)})); // wrong count
    EXPECT_EQ(m.Triangles().size(), 6u);
    EXPECT_EQ(m.Version(), version);

    // Shrinking the vertices drops triangles that would point past the end.
    m.SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0)});
    EXPECT_TRUE(m.Triangles().empty());
    EXPECT_TRUE(m.Normals().empty());
    EXPECT_GT(m.Version(), version);
    m.Clear();
    EXPECT_EQ(m.Geometry().vertexCount, 0u);
}

} // namespace
