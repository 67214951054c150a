/*
 * Checks the helpers that create scene objects from templates or primitives, place them and
 * optionally destroy them after a delay. The fixture supplies one small template hierarchy, and
 * the tests find their way in it by component type or child index. Time advances only through
 * Step, so the delayed cases count frames. Random placement is tested by bounds and counts rather
 * than by exact positions.
 */
#include "toolkit/Crt.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "toolkit/VarTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::SceneObject;
using engine::Vector3;

namespace {

// Empty marker components: Label sits on the template root and Tip on its grandchild, so a typed
// lookup shows which object was reached.
struct Label : engine::Behaviour {};
struct Tip : engine::Behaviour {};

class CrtTest : public support::EngineFixture {
protected:
    // The template name is registered only if it is not there yet, because this constructor runs
    // anew for each test in the process.
    CrtTest() {
        if (!engine::Templates::IsRegistered("CrtTest/Pop"))
            engine::Templates::Register("CrtTest/Pop", [] {
                SceneObject* root = SceneObject::Create("Pop");
                root->AddComponent<Label>();
                // A rotation other than identity lets a later test tell "template rotation kept"
                // from "no rotation".
                root->GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 30));
                SceneObject* a = SceneObject::Create("a", &root->GetTransform());
                SceneObject::Create("b", &a->GetTransform())->AddComponent<Tip>();
                return root;
            });
        pop = engine::Templates::Load("CrtTest/Pop");
    }
    SceneObject* pop = nullptr;
};

TEST_F(CrtTest, GoPlacesScalesNamesAndReturnsTheComponent) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition(Vector3(10, 0, 0));
    Tf tf(Vector3(1, 2, 3), Vector3(0, 90, 0), Vector3(2, 2, 2));
    Label* l = Crt::Go<Label>(pop, tf, "Named", &parent->GetTransform());
    ASSERT_NE(l, nullptr);
    engine::Transform& t = l->GetTransform();
    // The parent stands at x = 10, so reading 1 here shows that the requested position is in world
    // space.
    EXPECT_EQ(t.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(t.Rotation(), engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(l->GetSceneObject().Name(), "Named");
    EXPECT_EQ(t.Parent(), &parent->GetTransform());
    // The path lists child indexes from the root: first child "a", then its first child "b". The
    // braced form {0, 0} below means the same.
    Tip* tip = Crt::GoChild<Tip>(pop, Tf(), "0/0");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetSceneObject().Name(), "b");
    EXPECT_EQ(Crt::GoChild<Tip>(pop, Tf(), "0"), nullptr); // "a" has no Tip
    EXPECT_EQ(Crt::Go<Label>(nullptr, Tf()), nullptr);
    // A template given by one of its components.
    Tip* viaComponent = Crt::GoChild<Tip>(pop->GetComponent<Label>(), Tf(), {0, 0});
    ASSERT_NE(viaComponent, nullptr);
    EXPECT_NE(viaComponent, tip);
}

TEST_F(CrtTest, DelayedFormsDestroyTheWholeInstance) {
    engine::Ref<Label> l = Crt::DstGo<Label>(pop, Tf(), 0.5f);
    engine::Ref<Tip> tip = Crt::DstGoChild<Tip>(pop, Tf(), 0.2f, {0, 0});
    ASSERT_TRUE(l && tip);
    // The root is fetched while the tip still exists. Its later loss shows that the delay removes
    // the whole instance and not just the child.
    engine::Ref<SceneObject> tipRoot = &tip->GetTransform().Root()->GetSceneObject();
    Step(6);
    EXPECT_TRUE(l && tip);
    Step(12); // 0.3 s
    EXPECT_TRUE(l);
    EXPECT_FALSE(tip);
    EXPECT_FALSE(tipRoot);
    Step(20);
    EXPECT_FALSE(l);
}

// Only the all-zero colour counts as "not given" and turns white. Black with alpha 0.5 is a real
// choice and is kept.
TEST_F(CrtTest, PriIsWhiteByDefaultAndTakesAnyOtherColour) {
    struct Case {
        engine::Color in, out;
    };
    const Case cases[] = {
        {engine::Color(0, 0, 0, 0), engine::Color::White()},
        {engine::Color(0, 0, 0, 0.5f), engine::Color(0, 0, 0, 0.5f)},
        {engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1)},
    };
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition(Vector3(0, 5, 0));
    for (const Case& c : cases) {
        SceneObject* o = Crt::Pri(engine::PrimitiveType::Cube, Tf(Vector3(1, 0, 0)), c.in, "cube",
                                  &parent->GetTransform());
        auto* ren = o->GetComponent<engine::Renderer>();
        ASSERT_NE(ren, nullptr);
        EXPECT_EQ(ren->GetMaterial()->GetColor(), c.out);
        EXPECT_EQ(o->Name(), "cube");
        EXPECT_EQ(o->GetTransform().Position(), Vector3(1, 0, 0)); // world pose kept on parenting
        EXPECT_EQ(o->GetTransform().Parent(), &parent->GetTransform());
    }
    // The shared default material is untouched.
    EXPECT_EQ(engine::Primitives::DefaultMaterial()->GetColor(), engine::Color::White());
}

TEST_F(CrtTest, RandomSpawnsStayInTheBoxAndFollowTheRotationType) {
    const std::vector<SceneObject*> pfs = {pop};
    // The corners are deliberately unordered: x runs from 2 to -2 and z from 5 to 3, so the box
    // must be sorted on each axis.
    auto gos = Crt::RndGos(Vector3(2, 0, 5), Vector3(-2, 1, 3), pfs, 20, RotType::Rnd);
    ASSERT_EQ(gos.size(), 20u);
    for (SceneObject* o : gos) {
        const Vector3 p = o->GetTransform().Position();
        EXPECT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= 0 && p.y <= 1 && p.z >= 3 && p.z <= 5);
        const Vector3 e = o->GetTransform().EulerAngles();
        // An angle near zero may read as 0.001 or 359.999. Adding 0.5 before the remainder brings
        // both close to 0.5. The x and z angles must vanish, so a random rotation turns about y
        // only and drops the template's 30 degrees.
        EXPECT_NEAR(std::fmod(e.x + 0.5f, 360.0f), 0.5f, 1e-2f);
        EXPECT_NEAR(std::fmod(e.z + 0.5f, 360.0f), 0.5f, 1e-2f);
    }
    SceneObject* def = Crt::RndGo(Vector3(0, 0, 0), pfs);
    EXPECT_EQ(def->GetTransform().Rotation(), pop->GetTransform().Rotation());
    const auto q = engine::Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(Crt::RndGo(Vector3(0, 0, 0), pfs, RotType::Rot, q)->GetTransform().Rotation(), q);
    EXPECT_EQ(Crt::RndGo(Vector3(0, 0, 0), {}), nullptr);
}

// Reseeding with 7 should reproduce the same first value. If either zero-count call drew a number,
// the sequence would have moved on.
TEST_F(CrtTest, ZeroSpawnsDrawNothing) {
    const std::vector<SceneObject*> pfs = {pop};
    engine::Random::Seed(7);
    const float expected = engine::Random::Value();
    engine::Random::Seed(7);
    EXPECT_TRUE(Crt::RndGos(Vector3(0, 0, 0), Vector3(1, 1, 1), pfs, 0).empty());
    EXPECT_TRUE(Crt::RndGos(Vector3(0, 0, 0), Vector3(1, 1, 1), pfs, 0, 0.5f).empty());
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST_F(CrtTest, SpacedScatteringCountsExistingObjectsAndIsBounded) {
    const std::vector<SceneObject*> pfs = {pop};
    std::vector<SceneObject*> existing;
    for (float x : {0.0f, 4.0f, 8.0f}) {
        existing.push_back(SceneObject::Create("e"));
        existing.back()->GetTransform().SetPosition(Vector3(x, 0, 0));
    }
    const Vector3 a(0, 0, 0), b(8, 0, 0);
    // The count is a total that includes existing objects: three already stand there, so a target
    // of 3 adds none and 5 adds at most two.
    EXPECT_TRUE(Crt::RndGos(a, b, existing, pfs, 3, 1.0f).empty());
    auto two = Crt::RndGos(a, b, existing, pfs, 5, 1.0f);
    EXPECT_LE(two.size(), 2u);
    // Attempts are limited, so fewer than two is allowed. Half of the line, from 1 to 3 and from 5
    // to 7, is free.
    EXPECT_GE(two.size(), 1u);
    for (SceneObject* o : two)
        for (SceneObject* e : existing)
            EXPECT_GE(engine::Vector3::Distance(o->GetTransform().Position(), e->GetTransform().Position()),
                      1.0f);

    // A single point can hold one object at distance 1; the attempt bound ends the loop.
    EXPECT_EQ(Crt::RndGos(a, a, pfs, 4, 1.0f).size(), 1u);
    // A distance of 0 never rejects, even on one point.
    EXPECT_EQ(Crt::RndGos(a, a, pfs, 4, 0.0f).size(), 4u);
}

TEST_F(CrtTest, VarTimeStampsTheCurrentTime) {
    // Half a second is stepped first, so a stamp left at zero would be noticed.
    Step(30);
    VarTime<int> v;
    v.Set(4);
    EXPECT_EQ(v.value, 4);
    EXPECT_FLOAT_EQ(v.time, float(engine::Time::Now()));
    EXPECT_GT(v.time, 0.4f);
    const VarTime<float> w(2.5f, 7);
    EXPECT_EQ(w.time, 7);
}

} // namespace
