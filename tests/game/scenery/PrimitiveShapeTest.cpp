/*
 * Checks that the scenery components produce the same meshes as direct calls to the Msh builders
 * with equal parameters. Drawn makes an object with a filter and a renderer, the test adds the
 * component, sets its fields and lets frames pass, and ExpectSame compares the outcome with a mesh
 * built by hand. A PrimitiveShape builds during a frame and again after a field changes, so every
 * edit needs a Frame before the check. A RotModel builds when UpdateMesh is called, and frames
 * alone leave it without a mesh.
 */
#include "game/scenery/PrimitiveShape.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameFixture.h"
#include "game/scenery/RotModel.h"
#include "toolkit/Msh.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Mesh;
using engine::SceneObject;
using engine::Vector3;

class PrimitiveShapeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::SceneManager::LoadSceneNow("Empty");
    }
    static SceneObject* Drawn(const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<engine::MeshFilter>();
        o->AddComponent<engine::MeshRenderer>();
        return o;
    }
    // Values are compared exactly, without a tolerance, so the expected mesh has to come from the
    // same builder calls in the same order. The count check at the end is needed because two empty
    // meshes would pass all the comparisons above it.
    static void ExpectSame(const Mesh& a, const Mesh& b, const std::string& what) {
        EXPECT_EQ(a.Vertices(), b.Vertices()) << what;
        EXPECT_EQ(a.Normals(), b.Normals()) << what;
        EXPECT_EQ(a.Uv(), b.Uv()) << what;
        EXPECT_EQ(a.Triangles(), b.Triangles()) << what;
        EXPECT_GT(a.VertexCount(), 0u) << what;
    }
};

TEST_F(PrimitiveShapeTest, EachTypeBuildsTheToolkitsMeshPlacedByItsRecord) {
    // Within each vector the three components differ, so a swapped or dropped axis shows up as a
    // mismatch.
    const Tf place(Vector3(1, 2, 3), Vector3(10, 20, 30), Vector3(2, 1, 0.5f));
    struct Case {
        PrimitiveShapeType type;
        bool isVertexNormal;
        std::function<void(Mesh&)> build;
    };
    // The numbers in each builder repeat those the loop writes into the fields below; change both
    // together.
    const Case cases[] = {
        {PrimitiveShapeType::Box, true, [](Mesh& m) { Msh::Box(m, Vector3(1, 2, 3)); }},
        {PrimitiveShapeType::Cone, true, [](Mesh& m) { Msh::Cone(m, 12, 0.7f, 0.2f, 2, true); }},
        {PrimitiveShapeType::Cone, false, [](Mesh& m) { Msh::Cone(m, 12, 0.7f, 0.2f, 2, false); }},
        // A cylinder is a cone with both radii equal.
        {PrimitiveShapeType::Cylinder, true, [](Mesh& m) { Msh::Cone(m, 10, 0.4f, 0.4f, 3, true); }},
        {PrimitiveShapeType::UvSphere, true, [](Mesh& m) { Msh::UvSphere(m, 8, 6, 1.5f, true); }},
        {PrimitiveShapeType::UvSphere, false, [](Mesh& m) { Msh::UvSphere(m, 8, 6, 1.5f, false); }},
        {PrimitiveShapeType::IcoSphere, true, [](Mesh& m) { Msh::IcoSphere(m, 3, 0.8f); }},
        {PrimitiveShapeType::Torus, false, [](Mesh& m) { Msh::Torus(m, 16, 6, 1, 0.25f, false); }},
    };
    for (const Case& c : cases) {
        // Each case gets an object of its own, so no mesh is carried over from the case before.
        // The fields of all the types are filled in with differing sizes, whatever the type, so a
        // shape that reads another type's fields fails.
        PrimitiveShape* shape = Drawn("shape")->AddComponent<PrimitiveShape>();
        shape->type = c.type;
        shape->isVertexNormal = c.isVertexNormal;
        shape->t = place;
        shape->boxSize = Vector3(1, 2, 3);
        shape->coneVertices = 12;
        shape->coneRadius1 = 0.7f;
        shape->coneRadius2 = 0.2f;
        shape->coneDepth = 2;
        shape->cylinderVertices = 10;
        shape->cylinderRadius = 0.4f;
        shape->cylinderDepth = 3;
        shape->uvSphereSegments = 8;
        shape->uvSphereRings = 6;
        shape->uvSphereRadius = 1.5f;
        shape->icoSphereSubdivisions = 3;
        shape->icoSphereRadius = 0.8f;
        shape->torusMajorSegments = 16;
        shape->torusMinorSegments = 6;
        shape->torusMajorRadius = 1;
        shape->torusMinorRadius = 0.25f;
        Frame();
        const std::string what =
            "type " + std::to_string(static_cast<int>(c.type)) + (c.isVertexNormal ? " smooth" : " flat");
        // A fatal check, because the mesh is dereferenced further down.
        ASSERT_TRUE(shape->mesh) << what;
        EXPECT_EQ(shape->GetSceneObject().GetComponent<engine::MeshFilter>()->SharedMesh(), shape->mesh)
            << what;
        Mesh expected;
        c.build(expected);
        // Moves the finished vertices in place, so it has to follow the build.
        Msh::UpdTf(expected, place);
        ExpectSame(*shape->mesh, expected, what);
    }
}

TEST_F(PrimitiveShapeTest, TheMeshIsRebuiltOnlyWhenAFieldChanges) {
    PrimitiveShape* shape = Drawn("shape")->AddComponent<PrimitiveShape>();
    Frame();
    ASSERT_TRUE(shape->mesh);
    // Holding a second owner keeps this mesh alive, so the pointer comparison below can't be
    // fooled by a new mesh at the same address.
    const std::shared_ptr<Mesh> mesh = shape->mesh;
    const auto version = mesh->Version();
    Frame(5);
    EXPECT_EQ(mesh->Version(), version) << "nothing changed: nothing rebuilt";

    shape->t.r.y = 45; // the record counts as a field too
    Frame();
    EXPECT_NE(mesh->Version(), version);
    EXPECT_EQ(shape->mesh, mesh) << "rebuilt into the same mesh";
    Mesh expected;
    // The fields were left alone, so this also pins the defaults: a box of size 1 on each side.
    Msh::Box(expected, Vector3(1, 1, 1));
    Msh::UpdTf(expected, shape->t);
    ExpectSame(*mesh, expected, "box turned");

    shape->type = PrimitiveShapeType::Torus;
    Frame();
    Mesh torus;
    Msh::Torus(torus, 48, 12, 0.5f, 0.125f, true);
    // The turn of 45 set earlier is still in the record, so the torus is expected turned as well.
    Msh::UpdTf(torus, shape->t);
    ExpectSame(*mesh, torus, "default torus");
}

TEST_F(PrimitiveShapeTest, ACopyBuildsAMeshOfItsOwn) {
    PrimitiveShape* shape = Drawn("shape")->AddComponent<PrimitiveShape>();
    // The original has its mesh before it is copied. A copy that kept sharing that mesh would
    // write its box of size 4 into the original, which the last check would catch.
    Frame();
    PrimitiveShape* copy = engine::Instantiate(shape);
    copy->boxSize = Vector3(4, 4, 4);
    Frame();
    ASSERT_TRUE(copy->mesh);
    EXPECT_NE(copy->mesh, shape->mesh);
    EXPECT_EQ(copy->GetSceneObject().GetComponent<engine::MeshFilter>()->SharedMesh(), copy->mesh);
    Mesh unit;
    Msh::Box(unit, Vector3(1, 1, 1));
    Msh::UpdTf(unit, Tf());
    ExpectSame(*shape->mesh, unit, "the original keeps its box");
}

TEST_F(PrimitiveShapeTest, RotModelBuildsTheToolkitsSurfaceOnlyWhenAsked) {
    RotModel* model = Drawn("vase")->AddComponent<RotModel>();
    // Unlike the shapes above, passing frames must not create a mesh here.
    Frame(2);
    EXPECT_FALSE(model->mesh);

    model->n = 12;
    model->isDisUv = false;
    model->points = {{0.5f, 0}, {0.8f, 0.5f}, {0.3f, 1.2f}};
    model->t = Tf(Vector3(0, 1, 0), Vector3(0, 30, 0), Vector3(1, 2, 1));
    model->UpdateMesh();
    ASSERT_TRUE(model->mesh);
    EXPECT_EQ(model->GetSceneObject().GetComponent<engine::MeshFilter>()->SharedMesh(), model->mesh);
    Mesh expected;
    // The first flag is the fill, still at its default of true, and the second repeats isDisUv.
    // The placement goes in as an argument, so no UpdTf call follows.
    Msh::RotModel(expected, true, false, 12, model->points, model->t);
    ExpectSame(*model->mesh, expected, "profile");

    const std::shared_ptr<Mesh> mesh = model->mesh;
    // Only the fill changes, so a difference from the first surface comes from the ends alone, and
    // the result must land in the mesh already in use.
    model->isFill = false;
    model->UpdateMesh();
    EXPECT_EQ(model->mesh, mesh);
    Mesh open;
    Msh::RotModel(open, false, false, 12, model->points, model->t);
    ExpectSame(*mesh, open, "open ends");
}

} // namespace
