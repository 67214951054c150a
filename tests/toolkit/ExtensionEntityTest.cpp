#include "toolkit/ExtensionEntity.h"
#include "toolkit/ExtensionCollision.h"
#include "toolkit/ExtensionCollision2D.h"
#include "toolkit/ExtensionComponent.h"

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Text3D.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using namespace ExtensionEntity;

namespace {

struct Marker : engine::Behaviour {};
struct Other : engine::Behaviour {};

// Copies the record out of the callback, so that the test can still use it after the step has
// ended. The count tells whether a hit came at all.
struct CollisionCatcher : engine::Behaviour {
    engine::Collision last;
    int count = 0;
    void OnCollisionEnter(engine::Collision& c) override {
        last = c;
        ++count;
    }
};

class ExtensionEntityTest : public support::EngineFixture {
protected:
    SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    }
    // root with children c0, c1, c2; c1 has children c10, c11; c10 has c100.
    void Tree() {
        root = Make("root");
        c0 = Make("c0", root);
        c1 = Make("c1", root);
        c2 = Make("c2", root);
        c10 = Make("c10", c1);
        c11 = Make("c11", c1);
        c100 = Make("c100", c10);
    }
    SceneObject *root = nullptr, *c0 = nullptr, *c1 = nullptr, *c2 = nullptr, *c10 = nullptr, *c11 = nullptr,
                *c100 = nullptr;
};

TEST_F(ExtensionEntityTest, ChildPathsInTextAndIndexFormsWalkTheSameWay) {
    Tree();
    // Only the digits matter in a text path: letters and leading, doubled or trailing slashes
    // merely separate them. All four forms mean child 1, then its child 0.
    for (ChildPath p : {ChildPath("1/0"), ChildPath("x1y0z"), ChildPath("/1//0/"), ChildPath({1, 0})})
        EXPECT_EQ(ChildGo(root, p), c10);
    const std::vector<int> idx = {1, 0, 0};
    EXPECT_EQ(ChildGo(root, idx), c100);
    EXPECT_EQ(ChildGo(root, ""), root);
    // With no steps to take, the walk ends at the object it started from.
    EXPECT_EQ(ChildGo(root), root);
    EXPECT_EQ(ChildGo(root, "1/5"), nullptr); // no such child
    EXPECT_EQ(Child(root, "2"), &c2->GetTransform());
    EXPECT_EQ(ParentChildGo(c100, 1, "1"), c11); // from c1, the grandparent
    // Level 0 is the direct parent, here root, so {2} picks root's third child.
    EXPECT_EQ(ParentChildGo(c0, 0, {2}), c2);
}

TEST_F(ExtensionEntityTest, AncestorLevelsAndSiblings) {
    Tree();
    EXPECT_EQ(ParentGo(c100), c10);
    // Levels count from 0 at the direct parent, so c100 gives c10, c1 and root for 0, 1 and 2.
    // Level 3 runs past the root and gives null.
    EXPECT_EQ(ParentGo(c100, 1), c1);
    EXPECT_EQ(ParentGo(c100, 2), root);
    EXPECT_EQ(ParentGo(c100, 3), nullptr);
    EXPECT_EQ(SiblingGo(c0, 2), c2);
    EXPECT_EQ(SiblingGo(c100, 0), c100); // an only child is its own sibling 0
    EXPECT_EQ(SiblingGo(root), nullptr); // a root has no parent
    EXPECT_EQ(FindGo(root, "c1/c10/c100"), c100);
    auto gos = ChildGos(root);
    EXPECT_EQ(gos, (std::vector<SceneObject*>{c0, c1, c2}));
    EXPECT_EQ(Childs(c1).size(), 2u);
}

TEST_F(ExtensionEntityTest, ActivationFollowsTheNavigation) {
    Tree();
    ChildHide(root, "1/0");
    EXPECT_FALSE(c10->IsActiveSelf());
    ParentChildShow(c100, 2, {1, 0}); // from root
    EXPECT_TRUE(c10->IsActiveSelf());
    SiblingHide(c0, 1);
    EXPECT_FALSE(c1->IsActiveSelf());
    // ParentActive acts on the direct parent when no level is given, so this undoes the
    // SiblingHide above: both reach c1 by different ways.
    ParentActive(c11, true);
    EXPECT_TRUE(c1->IsActiveSelf());
    ParentHide(c100, 2);
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_FALSE(Enabled(root));
    EXPECT_TRUE(Enabled(c0)); // its own flag, not the hierarchy's
    EXPECT_FALSE(Enabled(static_cast<SceneObject*>(nullptr)));
    ChildShow(root, "9"); // nothing there: nothing happens
}

TEST_F(ExtensionEntityTest, LookupsAndGcaListsOwnComponentsTwice) {
    Tree();
    Marker* own = root->AddComponent<Marker>();
    Marker* child = c1->AddComponent<Marker>();
    Marker* deep = c100->AddComponent<Marker>();
    EXPECT_EQ(Gc<Marker>(root), own);
    // c10 has no Marker, so the search down goes on to c100 and the search up goes on to c1.
    EXPECT_EQ(Gcic<Marker>(c10), deep);
    EXPECT_EQ(Gcip<Marker>(c10), child);
    // The way up starts with the object itself, and the nearest ancestor comes first.
    EXPECT_EQ(Gcsip<Marker>(c100), (std::vector<Marker*>{deep, child, own}));
    // The list holds the object's own components, followed by those of the object and its
    // descendants, so own appears in both parts. Code that changes something for each entry does
    // it twice to the own ones.
    EXPECT_EQ(Gca<Marker>(root), (std::vector<Marker*>{own, own, child, deep}));
    EXPECT_EQ(Gca<Marker>(c10), (std::vector<Marker*>{deep})); // c10 has none of its own
    EXPECT_TRUE(Contains<Marker>(c1));
    EXPECT_FALSE(Contains<Marker>(c0));
    // Switching c10 off also takes c100 below it out of the search, so deep drops out though
    // c100's own flag was not changed.
    c10->SetActive(false);
    EXPECT_EQ(Gcsic<Marker>(root), (std::vector<Marker*>{own, child})); // inactive ones skipped
    EXPECT_EQ(Child<Marker>(root, "1"), child);
    EXPECT_EQ(Parent<Marker>(c11), child);
    root->SetTag("Obstacle");
    EXPECT_TRUE(Tag(root, "Obstacle"));
    EXPECT_FALSE(Tag(c0, "Obstacle"));
}

TEST_F(ExtensionEntityTest, ChildsAndDestroyChildsOfTCountOnlyChildrenWithT) {
    SceneObject* a = Make("a");
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(Make("k" + std::to_string(i), a));
    // The marked children are k1, k2, k4 and k5, so index 0 among them is k1 and not k0.
    for (int i : {1, 2, 4, 5}) kids[i]->AddComponent<Marker>();
    auto marked = Childs<Marker>(a);
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(&marked[0]->GetSceneObject(), kids[1]);
    // The end index is exclusive: 1 and 2 are destroyed, 3 (k5) stays.
    DestroyChilds<Marker>(a, 1, 3); // the 2nd and 3rd marked: k2, k4
    // The children are listed only after a step, so the test does not depend on destruction taking
    // effect at once.
    Step();
    std::vector<std::string> left;
    for (SceneObject* o : ChildGos(a)) left.push_back(o->Name());
    EXPECT_EQ(left, (std::vector<std::string>{"k0", "k1", "k3", "k5"}));
    // Of k0, k1, k3, k5 this removes indices 2 and 3, which leaves k0 and k1.
    DestroyChilds(a, 2); // plain form: by real index, to the end
    Step();
    EXPECT_EQ(ChildGos(a).size(), 2u);
    DestroyChilds<Marker>(a); // k1
    Step();
    ASSERT_EQ(ChildGos(a).size(), 1u);
    EXPECT_EQ(ChildGos(a)[0]->Name(), "k0");
}

TEST_F(ExtensionEntityTest, ConstraintFlagsAreExactlyTheOnesGiven) {
    SceneObject* o = Make("body");
    auto* rb = o->AddComponent<engine::RigidBody>();
    RbFreezeAll(o);
    // Each axis is one bit: position takes 2 + 4 + 8 = 14, rotation 16 + 32 + 64 = 112, and
    // together they make 126.
    EXPECT_EQ(rb->Constraints(), 126);
    // The flags replace the earlier ones instead of adding to them: after 126, freezing position x
    // and z alone leaves 2 + 8 = 10.
    RbConstraints(o, true, false, true);
    EXPECT_EQ(rb->Constraints(), 10);
    RbFreezeRot(o);
    EXPECT_EQ(rb->Constraints(), 112);
    RbFreezePos(o);
    EXPECT_EQ(rb->Constraints(), 14);
    // The last three flags are the rotation axes, so the fifth one, rotation y, gives 32.
    RbConstraints(o, false, false, false, false, true, false);
    EXPECT_EQ(rb->Constraints(), 32);
    RbNone(o);
    EXPECT_EQ(rb->Constraints(), 0);
    RbNoG(o);
    EXPECT_FALSE(rb->UseGravity());
    RbUseG(o);
    EXPECT_TRUE(rb->UseGravity());
    EXPECT_EQ(Rb(o), rb);
    SceneObject* plain = Make("plain");
    RbFreezeAll(plain); // no body: nothing happens
    EXPECT_EQ(Rb(plain), nullptr);
}

TEST_F(ExtensionEntityTest, OneAndTwoAxisShortcutsKeepTheOtherComponents) {
    SceneObject* p = Make("p");
    SceneObject* a = Make("a", p);
    // The parent stands away from the origin so that world and local positions differ by 10 in x
    // and a mix-up of the two would show.
    Tp(p, 10, 0, 0);
    Tp(a, Vector3(1, 2, 5));
    TpY(a, 3);
    EXPECT_EQ(Tp(a), Vector3(1, 3, 5));
    // The D forms add to the named axes: x 1 + 1 and z 5 + 1, while y stays 3. The forms without D
    // set the value.
    TpDxz(a, 1, 1);
    EXPECT_EQ(Tp(a), Vector3(2, 3, 6));
    EXPECT_EQ(Tlp(a), Vector3(-8, 3, 6));
    // Local x and y become 0, so in the world a sits at the parent's x = 10 and keeps z = 6.
    TlpXy(a, 0, 0);
    EXPECT_EQ(Tp(a), Vector3(10, 0, 6));
    TlpDy(a, -1);
    EXPECT_EQ(Tlp(a), Vector3(0, -1, 6));
    Tls(p, 2, 2, 2);
    // Local x grows from 1 to 2, and the parent's scale of 2 doubles that to 4 in the world.
    TlsDx(a, 1);
    EXPECT_EQ(Tls(a), Vector3(2, 1, 1));
    EXPECT_EQ(Ts(a), Vector3(4, 2, 2));
    TleY(a, 90);
    EXPECT_NEAR(Tle(a).y, 90, 1e-3);
    // 90 + 300 = 390, which wraps to 30.
    TleDy(a, 300); // stored normalised to [0, 360)
    EXPECT_NEAR(Tle(a).y, 30, 1e-3);
    TeXz(a, 0, 0);
    EXPECT_NEAR(Te(a).y, 30, 1e-3);
    Tr(a, engine::Quaternion::Identity());
    EXPECT_EQ(Tlr(a), engine::Quaternion::Identity());
}

TEST_F(ExtensionEntityTest, HierarchyMovesAndConversions) {
    Tree();
    SibFirst(c2);
    EXPECT_EQ(SibIdx(c2), 0);
    SibLast(c2);
    EXPECT_EQ(SibIdx(c2), 2);
    // Moving c2 to index 1 pushes c1 back, so the order becomes c0, c2, c1.
    SibIdx(c2, 1);
    EXPECT_EQ(SiblingGo(c0, 1), c2);
    Tp(c0, 0, 0, 0);
    Tp(c11, 5, 0, 0);
    Parent(c11, c0->GetTransform());
    EXPECT_EQ(ParentGo(c11), c0);
    EXPECT_EQ(Tp(c11), Vector3(5, 0, 0)); // world pose kept
    TfTra(c0, 0, 0, 1);
    EXPECT_EQ(Tp(c0), Vector3(0, 0, 1));
    // A quarter turn about y carries the local z axis onto the world x axis.
    TfRot(c0, 0, 90, 0);
    EXPECT_EQ(TfDir(c0, 0, 0, 1), Vector3(1, 0, 0));
    EXPECT_EQ(TfInvDir(c0, TfDir(c0, 0, 0, 1)), Vector3(0, 0, 1));
    // A point also takes the object's position, unlike a direction: (1, 0, 0) + (0, 0, 1) = (1, 0,
    // 1).
    EXPECT_EQ(TfPnt(c0, 0, 0, 1), Vector3(1, 0, 1));
    TfLookAt(c0, Vector3(0, 0, 5));
    EXPECT_EQ(TfDir(c0, 0, 0, 1), Vector3(0, 0, 1));
    // This moves the object around the origin as well as turning it: (0, 0, 1) goes to (1, 0, 0).
    TfRotAround(c0, Vector3(0, 0, 0), Vector3(0, 1, 0), 90);
    EXPECT_EQ(Tp(c0), Vector3(1, 0, 0));
    // A null object throws here, while Enabled simply answers false for it.
    EXPECT_THROW(Tp(static_cast<SceneObject*>(nullptr)), std::invalid_argument);
}

TEST_F(ExtensionEntityTest, RendererMaterialsAreTheRenderersOwn) {
    SceneObject* o = Make("o");
    auto* ren = o->AddComponent<engine::MeshRenderer>();
    auto shared = engine::Material::Create();
    ren->SetSharedMaterial(shared);
    RenMatCol(o, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(RenMatCol(o), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor(), engine::Color::White()); // the shared one untouched
    RenMatCol(o, "_EmissionColor", engine::Color(0, 1, 0, 1));
    EXPECT_EQ(RenMatCol(o, "_EmissionColor"), engine::Color(0, 1, 0, 1));
    Make("k", o)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto lis = MatLisTransparent(o);
    ASSERT_EQ(lis.size(), 3u); // o's twice, then the child's
    // Both entries for o are the same material, so asking twice does not make a second copy.
    EXPECT_EQ(lis[0], lis[1]);
    for (auto& m : lis) EXPECT_EQ(m->RenderQueue(), 3000);
}

TEST_F(ExtensionEntityTest, UiColTakesTheFirstColouredElement) {
    const engine::Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    SceneObject* o = Make("o");
    // Without a fallback the answer is a fully transparent black.
    EXPECT_EQ(UiCol(o), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(UiCol(o, fallback), fallback);
    o->AddComponent<engine::Text3D>()->SetColor(engine::Color(0, 0, 1, 1));
    EXPECT_EQ(UiCol(o, fallback), engine::Color(0, 0, 1, 1));
    o->AddComponent<engine::Image>()->color = engine::Color(1, 0, 0, 1);
    EXPECT_EQ(UiCol(o, fallback), engine::Color(1, 0, 0, 1)); // the image comes first
}

// One spelling for every argument kind: a scene object, a component and a collision record
// (and a 2D collision) all act on the same object.
TEST_F(ExtensionEntityTest, SameOperationsOnObjectComponentAndCollision) {
    SceneObject* floor = Make("floor");
    floor->AddComponent<engine::BoxCollider>();
    Tls(floor, 10, 1, 10);
    SceneObject* ball = Make("ball");
    ball->AddComponent<engine::BoxCollider>();
    ball->AddComponent<engine::RigidBody>();
    auto* catcher = ball->AddComponent<CollisionCatcher>();
    Tp(ball, 0, 1.2f, 0);
    // Stops at the first hit and gives up after 120 steps, about 2.4 seconds, so that a collision
    // that never comes fails the assert below instead of looping for ever.
    for (int i = 0; i < 120 && catcher->count == 0; ++i) Step(1, 0.02f);
    ASSERT_GT(catcher->count, 0);
    const engine::Collision& hit = catcher->last;
    // The ball's record names the other party, the floor, so every helper given this record acts
    // on the floor.
    ASSERT_EQ(hit.GetSceneObject(), floor);

    SceneObject* kid = Make("kid", floor);
    Marker* m = kid->AddComponent<Marker>();
    engine::BoxCollider* col = floor->GetComponent<engine::BoxCollider>();
    Collision2D flat{engine::Ref<SceneObject>(floor)};

    EXPECT_EQ(ChildGo(floor, "0"), kid);
    EXPECT_EQ(ChildGo(col, "0"), kid);
    EXPECT_EQ(ChildGo(hit, "0"), kid);
    EXPECT_EQ(ExtensionComponent::Gcic<Marker>(col), m);
    EXPECT_EQ(ExtensionCollision::Gcic<Marker>(hit), m);
    EXPECT_EQ(ExtensionCollision2D::Gcic<Marker>(flat), m);
    // Written through one kind of argument and read through another, which shows that both reach
    // the floor's transform. The next move adds 1 and brings y back to 0.
    TpY(hit, -1);
    EXPECT_FLOAT_EQ(Tp(col).y, -1);
    TpDy(flat, 1);
    EXPECT_FLOAT_EQ(Tp(floor).y, 0);
    ChildHide(col, {0});
    // Enabled on a component also depends on its object: only kid was hidden, and m itself was
    // never switched off.
    EXPECT_FALSE(Enabled(m));
    ChildShow(hit, "0");
    EXPECT_TRUE(Enabled(engine::Ref<Marker>(m)));
    EXPECT_TRUE(Contains<engine::BoxCollider>(hit));
    EXPECT_FALSE(Contains<engine::RigidBody>(hit)); // the floor, not the ball
}

} // namespace
