/*
 * Tests the generic helpers of the toolkit: enum listing, shuffling, nearest-item search and
 * sorting by distance, field lookup, layer masks and material modes. Tests of pure values use
 * plain TEST, while those that build scene objects use empty fixtures derived from EngineFixture.
 * Small types defined first give the templates something to work on: an enum with gaps, a bare
 * behaviour and one with a registered field.
 */
#include "toolkit/A.h"
#include "toolkit/Lyr.h"
#include "toolkit/Mat.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::SceneObject;
using engine::Vector3;

namespace {
// The values are 0, 4 and 5, so a listing that merely counted up from 0 would fail.
enum class Shape { Box = 0, Ball = 4, Road };
} // namespace

FR_ENUM_VALUES(Shape, Box, Ball, Road)

namespace {

struct Walker : engine::Behaviour {};

struct Tuned : engine::Behaviour {
    float speed = 1;
    static void RegisterFields(engine::ClassFields<Tuned>& fields) { fields.Add("speed", &Tuned::speed); }
};

TEST(AGeneric, EnumsListInDeclarationOrder) {
    EXPECT_EQ(A::EnumArr<Shape>(), (std::vector<Shape>{Shape::Box, Shape::Ball, Shape::Road}));
    EXPECT_EQ(A::EnumStrArr<Shape>(), (std::vector<std::string>{"Box", "Ball", "Road"}));
}

TEST(AGeneric, ShuffleKeepsTheItems) {
    // A fixed seed makes the shuffle repeatable; no fixture seeds the stream for a plain TEST.
    engine::Random::Seed(3);
    std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
    A::Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    int a = 1, b = 2;
    A::Swap(a, b);
    EXPECT_EQ(a * 10 + b, 21);
}

TEST(AGeneric, NearestAndSortByValueRows) {
    EXPECT_EQ(A::GetNearIdx(std::vector<int>{5, 1, 9, 1}, 0), 1); // ties: lowest index
    EXPECT_EQ(A::GetNearIdx(std::vector<float>{}, 0.0f), -1);
    EXPECT_EQ(A::GetNearIdx(std::vector<engine::Vector2Int>{{3, 4}, {1, 1}}, engine::Vector2Int(0, 0)), 1);
    // A type without a distance rule gives -1 even when the item equals the target.
    EXPECT_EQ(A::GetNearIdx(std::vector<std::string>{"a"}, std::string("a")), -1); // no row
    EXPECT_EQ(A::GetPosNearIdx(std::vector<Vector3>{{0, 0, 5}, {0, 0, 1}}, Vector3(0, 0, 0)), 1);
    // Sorted by distance to 0, not by value: 0.5, 1, 2, 3, which puts -1 second.
    auto sorted = A::DisSort(std::vector<float>{3, -1, 0.5f, 2}, 0.0f);
    ASSERT_TRUE(sorted);
    EXPECT_EQ(*sorted, (std::vector<float>{0.5f, -1, 2, 3}));
    EXPECT_FALSE(A::DisSort(std::vector<float>{}, 0.0f));
}

class AGenericScene : public support::EngineFixture {};

TEST_F(AGenericScene, ObjectRowsMeasureWorldPositions) {
    std::vector<Walker*> ws;
    for (float z : {4.0f, -1.0f, 2.0f}) {
        SceneObject* o = SceneObject::Create("w");
        o->GetTransform().SetPosition(Vector3(0, 0, z));
        ws.push_back(o->AddComponent<Walker>());
    }
    EXPECT_EQ(A::GetPosNearIdx(ws, Vector3(0, 0, 1.8f)), 2);
    // The target itself is not left out of the search: its distance is 0, so it wins.
    EXPECT_EQ(A::GetNearIdx(ws, ws[0]), 0);
    // From z 4 the distances are 0, 5 and 2.
    auto sorted = A::DisSort(ws, ws[0]);
    ASSERT_TRUE(sorted);
    EXPECT_EQ(*sorted, (std::vector<Walker*>{ws[0], ws[2], ws[1]}));
    std::vector<SceneObject*> gos = {&ws[0]->GetSceneObject(), &ws[1]->GetSceneObject()};
    EXPECT_EQ(A::GetPosNearIdx(gos, Vector3(0, 0, -3)), 1);

    ws[1]->GetSceneObject().SetActive(false);
    // The first call counts active objects only; the second also counts the one just switched off.
    EXPECT_EQ(A::FOsOT<Walker>().size(), 2u);
    EXPECT_EQ(A::FOsOTA<Walker>().size(), 3u);
}

TEST_F(AGenericScene, FieldLooksAtTheRunTimeType) {
    Tuned* t = SceneObject::Create("t")->AddComponent<Tuned>();
    engine::FieldRegistry::Of<Tuned>(); // registered
    const engine::Behaviour& asBase = *t;
    // The reference is of the base type, so speed is found only if the lookup uses the object's
    // real type.
    const engine::FieldInfo* f = A::Field(asBase, "speed");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(*static_cast<float*>(f->address(t)), 1.0f);
    EXPECT_EQ(A::Field(*t, "nothing"), nullptr);
}

TEST(Lyr, MasksAndNames) {
    EXPECT_EQ(Lyr::LayerLm(3), 8);
    // Layer numbers wrap at 32: 35 becomes 3, and 1 << 3 is 8.
    EXPECT_EQ(Lyr::LayerLm(35), 8);
    EXPECT_EQ(Lyr::LayerName(0), "Default");
    engine::Layers::SetName(9, "Sword");
    EXPECT_EQ(Lyr::NameLayer("Sword"), 9);
    EXPECT_EQ(Lyr::NameLm("Sword"), 512);
    EXPECT_EQ(Lyr::NameLayer("nope"), -1);
    // Bits 9 and 11 are set; the lowest one wins.
    EXPECT_EQ(Lyr::LmLayer(512 | 2048), 9);
    EXPECT_EQ(Lyr::LmName(512), "Sword");
    EXPECT_EQ(Lyr::LmLayer(0), -1);
    // Layer names are shared by the whole program, so the name is taken back for later tests.
    engine::Layers::SetName(9, "");
}

TEST(Mat, RenModeSetsPropertiesKeywordsAndQueue) {
    struct Case {
        RenderingMode mode;
        int src, dst, zwrite;
        bool test, blend, pre;
        int queue;
    };
    const Case cases[] = {
        {RenderingMode::Opaque, 1, 0, 1, false, false, false, -1},
        {RenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
        {RenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
        {RenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    for (const Case& c : cases) {
        engine::Material m;
        // Starting from Transparent proves that each mode clears what another left, such as
        // _ALPHAPREMULTIPLY_ON and queue 3000.
        Mat::RenMode(&m, RenderingMode::Transparent); // from another mode first
        Mat::RenMode(&m, c.mode);
        EXPECT_EQ(m.GetInt("_SrcBlend"), c.src);
        EXPECT_EQ(m.GetInt("_DstBlend"), c.dst);
        EXPECT_EQ(m.GetInt("_ZWrite"), c.zwrite);
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHATEST_ON"), c.test);
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHABLEND_ON"), c.blend);
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.pre);
        EXPECT_EQ(m.RawRenderQueue(), c.queue);
    }
    engine::Material m;
    Mat::RenMode(&m, RenderingMode::Fade);
    Mat::RenMode(&m, static_cast<RenderingMode>(7)); // unknown: nothing changes
    EXPECT_EQ(m.RawRenderQueue(), 3000);
}

class MatScene : public support::EngineFixture {};

TEST_F(MatScene, FindNameMatchesTheStartOfTheName) {
    SceneObject* o = SceneObject::Create("o");
    auto* ren = o->AddComponent<engine::MeshRenderer>();
    auto body = engine::Material::Create();
    body->SetName("Body");
    auto blade = engine::Material::Create();
    blade->SetName("BladeSteel");
    ren->SetSharedMaterials({body, blade});
    // Blade is only the beginning of BladeSteel and still finds it; without a match the result is
    // null.
    EXPECT_EQ(Mat::FindName(o, "Blade"), blade);
    EXPECT_EQ(Mat::FindName(o, "Hilt"), nullptr);
}

} // namespace
