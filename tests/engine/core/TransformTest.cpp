/*
 * Checks the transform hierarchy: child order, world poses worked out from local ones,
 * re-parenting, and the two ways of noticing a change, the HasChanged flag and the queue of
 * watched transforms. World matrices are worked out when read and kept until a write makes them
 * stale, so several tests read first and write afterwards. Expected values follow from y up, z
 * forward and a positive yaw turning +z towards +x. The fixture's Make creates a named object and
 * hands out its Transform.
 */
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Compares each component on its own, so a failure names the axis; eps allows for float rounding
// in the rotations.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public support::EngineFixture {
protected:
    // The reference belongs to the scene object and is good only until that is destroyed. Without
    // a parent the object is a root.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(TransformTest, HierarchyOrderFindAndSiblingIndex) {
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    Transform& b = Make("b", &root);
    Transform& c = Make("c", &b);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.GetChild(1), &b);
    // An index past the last child gives null, not an error.
    EXPECT_EQ(root.GetChild(5), nullptr);
    // The path starts at the children, so root's own name is not part of it.
    EXPECT_EQ(root.Find("b/c"), &c);
    EXPECT_EQ(root.Find("b/x"), nullptr);
    EXPECT_EQ(c.Root(), &root);
    EXPECT_TRUE(c.IsChildOf(root));
    EXPECT_FALSE(a.IsChildOf(b));
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    // Moving b to the front pushes a from 0 to 1.
    EXPECT_EQ(a.SiblingIndex(), 1);
    b.SetSiblingIndex(7);
    // Index 7 is clamped to the last place, 1 of two children.
    EXPECT_EQ(b.SiblingIndex(), 1);
    // No cycles.
    support::LogCapture capture;
    root.SetParent(&c);
    // c sits below b, which sits below root, so the request is refused: root stays without a
    // parent and one error is logged.
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST_F(TransformTest, WorldPoseFollowsTheParent) {
    Transform& p = Make("p");
    Transform& c = Make("c", &p);
    p.SetLocalPosition({1, 2, 3});
    p.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    ExpectNear(c.Position(), {3, 2, 3}); // forward of a 90 deg yaw is +x, scaled by 2
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(c.Forward(), {1, 0, 0});
    // A world position is turned back into a local one through the parent, so reading it again
    // must give the same point.
    c.SetPosition({0, 0, 0});
    ExpectNear(c.Position(), {0, 0, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({0.5f, -1, 4})), {0.5f, -1, 4});
    // A direction is only rotated, so its length stays 1; a vector is scaled too, so the same
    // input gives 2 below. Neither adds the position.
    ExpectNear(p.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(p.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(p.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    c.SetRotation(Quaternion::Identity());
    EXPECT_TRUE(c.Rotation() == Quaternion::Identity());
    // To face the world's way under a parent yawed by 90 the child needs a local yaw of -90,
    // reported as 270.
    ExpectNear(c.LocalEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform& p = Make("p");
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quaternion::Euler(0, 0, 90));
    p.SetLocalScale({2, 1, 1});
    Transform& keep = Make("keep");
    keep.SetPosition({1, 1, 1});
    // By default the world pose is kept and the local values are worked out anew, here with a
    // scale that undoes the parent's 2.
    keep.SetParent(&p);
    ExpectNear(keep.Position(), {1, 1, 1});
    ExpectNear(keep.LossyScale(), {1, 1, 1});
    Transform& local = Make("local");
    local.SetPosition({1, 0, 0});
    local.SetParent(&p, false);
    ExpectNear(local.LocalPosition(), {1, 0, 0});
    // (1, 0, 0) is scaled to (2, 0, 0), rolled by 90 degrees to (0, 2, 0), then moved by the
    // parent's (10, 0, 0).
    ExpectNear(local.Position(), {10, 2, 0});
    local.SetParent(nullptr);
    ExpectNear(local.Position(), {10, 2, 0});
    EXPECT_EQ(local.Parent(), nullptr);
}

TEST_F(TransformTest, InverseTransformPointMatchesTheMatrixInverseUnderSkewAndZeroScale) {
    // A rotated child of a non-uniformly scaled parent: the world matrix is skewed.
    Transform& p = Make("p");
    p.SetLocalPosition({3, -2, 5});
    p.SetLocalRotation(Quaternion::Euler(20, 70, -35));
    // Uneven and with one negative axis, so the inverse has to handle mirroring as well as skew.
    p.SetLocalScale({2, 0.5f, -3});
    Transform& c = Make("c", &p);
    c.SetLocalPosition({1, 2, -1});
    c.SetLocalRotation(Quaternion::Euler(-50, 15, 80));
    c.SetLocalScale({1.5f, 1, 0.25f});
    for (const Vector3& q : {Vector3{0, 0, 0}, Vector3{7, -3, 2}, Vector3{-40, 12, 0.5f}}) {
        // The same answer by two routes: the point taken into local space directly, and through
        // the inverted world matrix.
        ExpectNear(c.InverseTransformPoint(q), c.WorldToLocalMatrix().MultiplyPoint3x4(q));
        ExpectNear(c.TransformPoint(c.InverseTransformPoint(q)), q);
    }
    // A zero scale has no inverse: zero, as from the singular matrix's inverse.
    p.SetLocalScale({0, 0, 0});
    // The zero is on the parent, and must reach the child's inverse as well.
    ExpectNear(c.InverseTransformPoint({1, 2, 3}), Vector3::Zero());
    EXPECT_TRUE(c.WorldToLocalMatrix() == engine::Matrix4x4::Zero());
}

TEST_F(TransformTest, EveryLocalWriteReachesTheWorldMatrixAfterItWasRead) {
    Transform& p = Make("p");
    Transform& c = Make("c", &p);
    p.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // Builds the world matrix again from the local values and the parent's matrix, and compares.
    // It also reads the matrix, so the next write meets one already worked out and must make it
    // stale.
    auto expect = [&](const char* what) {
        SCOPED_TRACE(what);
        const engine::Matrix4x4 local =
            engine::Matrix4x4::TRS(c.LocalPosition(), c.LocalRotation(), c.LocalScale());
        // A root's world matrix is its local one, which is the case after SetParent(nullptr).
        const engine::Matrix4x4 want = c.Parent() ? c.Parent()->LocalToWorldMatrix() * local : local;
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(c.LocalToWorldMatrix().m[i], want.m[i], 1e-5f) << i;
    };
    expect("first read");
    p.SetLocalPosition({0, 5, 0}); // the parent moves: the child's own values stay
    expect("parent moved");
    const Quaternion q = Quaternion::Euler(30, 0, 10);
    // Each entry is one way to write the pose. The order matters at the end: the transform leaves
    // its parent and then returns to it.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"position",
         [&] {
             c.SetLocalPosition({1, 2, 3});
         }},
        {"rotation", [&] { c.SetLocalRotation(q); }},
        {"scale",
         [&] {
             c.SetLocalScale({2, 1, 0.5f});
         }},
        {"position and rotation",
         [&] {
             c.SetLocalPositionAndRotation({0, 1, 0}, Quaternion::Identity());
         }},
        {"pose",
         [&] {
             c.SetLocalPose({4, 0, 0}, q, {1, 3, 1});
         }},
        {"world position",
         [&] {
             c.SetPosition({7, 7, 7});
         }},
        {"world rotation", [&] { c.SetRotation(q); }},
        {"re-parented, world kept", [&] { c.SetParent(nullptr); }},
        {"under the parent again", [&] { c.SetParent(&p); }},
    };
    for (const auto& [what, write] : writes) {
        write();
        expect(what);
    }
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
    Transform& t = Make("t");
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    t.Translate({0, 0, 1}); // self space: along its forward (+x)
    ExpectNear(t.Position(), {1, 0, 0});
    t.Translate({0, 0, 1}, Transform::Space::World);
    ExpectNear(t.Position(), {1, 0, 1});
    Transform& other = Make("o");
    other.SetRotation(Quaternion::Euler(0, -90, 0));
    // Along the other transform's axes: its forward is -x after a yaw of -90, so x goes from 1
    // back to 0.
    t.Translate({0, 0, 1}, &other);
    ExpectNear(t.Position(), {0, 0, 1});

    t.SetRotation(Quaternion::Identity());
    t.Rotate({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    t.Rotate(Vector3{1, 0, 0}, 90, Transform::Space::Self); // pitch about its own right (-z now)
    ExpectNear(t.Forward(), {0, -1, 0});
    t.SetRotation(Quaternion::Identity());
    t.Rotate(Vector3{0, 1, 0}, 90, Transform::Space::World);
    ExpectNear(t.Forward(), {1, 0, 0});

    t.SetPosition({1, 0, 0});
    t.SetRotation(Quaternion::Identity());
    // Moves the position about the point and turns the transform too: +x goes to -z, and its
    // forward goes from +z to +x.
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.Position(), {0, 0, -1});
    ExpectNear(t.Forward(), {1, 0, 0});

    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3{0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    t.LookAt(Vector3{0, 0, 0}); // at itself: unchanged
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.EulerAngles(), {0, 180, 0});
}

TEST_F(TransformTest, HasChangedReachesDescendantsOfAnAlreadyDirtyNode) {
    Transform& root = Make("root");
    Transform& child = Make("child", &root);
    Transform& grandchild = Make("grandchild", &child);
    root.SetLocalPosition({1, 0, 0}); // root stays dirty: nobody reads its pose
    // The flags are cleared while root is still dirty, which sets up the case under test.
    child.SetHasChanged(false);
    grandchild.SetHasChanged(false);
    root.SetLocalPosition({2, 0, 0});
    // A walk that stopped at root because it was already dirty would leave both flags false.
    EXPECT_TRUE(child.HasChanged());
    EXPECT_TRUE(grandchild.HasChanged());
    // Clearing one leaves the others; a sibling's write does not count.
    grandchild.SetHasChanged(false);
    Transform& sibling = Make("sibling", &root);
    sibling.SetLocalPosition({0, 1, 0});
    EXPECT_FALSE(grandchild.HasChanged());
    EXPECT_TRUE(child.HasChanged());
    grandchild.SetLocalScale({2, 2, 2});
    // A transform's own write sets its flag too, not only one from above.
    EXPECT_TRUE(grandchild.HasChanged());
}

TEST_F(TransformTest, WatchedTransformsAreQueuedOnceForAnyChangeAbove) {
    Transform& root = Make("root");
    Transform& child = Make("child", &root);
    Transform& other = Make("other");
    std::vector<Transform*> changed;
    child.Watch();
    other.Watch();
    // Empties the queue of what creating and watching put there, and the reads bring the matrices
    // up to date, so the checks start from a quiet state.
    Transform::TakeChanged(changed);
    for (Transform* t : changed) t->LocalToWorldMatrix();
    EXPECT_FALSE(Transform::AnyChanged());
    root.SetLocalPosition({1, 0, 0});
    root.SetLocalPosition({2, 0, 0});
    child.GetSceneObject().SetLayer(3);
    Transform::TakeChanged(changed);
    // Two moves and a layer change give one entry. root moved but is not watched; other is watched
    // but did not move. The list is replaced, not added to.
    EXPECT_EQ(changed, (std::vector<Transform*>{&child}));
    ExpectNear(child.Position(), {2, 0, 0});
    // Read, then changed again: queued again; unwatched or destroyed: gone from the list.
    root.SetLocalPosition({3, 0, 0});
    other.SetLocalPosition({0, 0, 1});
    other.Unwatch();
    EXPECT_TRUE(Transform::AnyChanged());
    // Takes the child with it, though the child was queued by the move above; a stale entry would
    // be a dangling pointer.
    SceneObject::DestroyImmediate(&root.GetSceneObject());
    EXPECT_FALSE(Transform::AnyChanged());
    Transform::TakeChanged(changed);
    EXPECT_TRUE(changed.empty());
}

TEST_F(TransformTest, SetLocalPoseOfTheHeldValuesIsNoChange) {
    Transform& root = Make("root");
    Transform& bone = Make("bone", &root);
    bone.Watch();
    const Quaternion turn = Quaternion::Euler(10, 20, 30);
    bone.SetLocalPose({1, 2, 3}, turn, {1, 1, 2});
    std::vector<Transform*> changed;
    Transform::TakeChanged(changed);
    EXPECT_EQ(changed, (std::vector<Transform*>{&bone}));
    ExpectNear(bone.Position(), {1, 2, 3});
    bone.SetHasChanged(false);
    bone.SetLocalPose({1, 2, 3}, turn, {1, 1, 2});
    // Writing the values already held neither queues the transform nor sets its flag.
    EXPECT_FALSE(Transform::AnyChanged());
    EXPECT_FALSE(bone.HasChanged());
    // Any one value differing is a change; so is -0 for 0 (the bits differ).
    bone.SetLocalPose({1, 2, 3}, turn, {1, 1, 3});
    EXPECT_TRUE(Transform::AnyChanged());
    ExpectNear(bone.LossyScale(), {1, 1, 3});
    Transform::TakeChanged(changed);
    // Here only the rotation differs from the held pose.
    bone.SetLocalPose({1, 2, 3}, Quaternion::Identity(), {1, 1, 3});
    EXPECT_TRUE(bone.Rotation() == Quaternion::Identity());
    Transform& flat = Make("flat");
    flat.SetLocalPose({-0.0f, 0, 0}, Quaternion::Identity(), Vector3::One());
    // -0 == 0 is true, so a plain comparison of values would have skipped the write and lost the
    // sign.
    EXPECT_TRUE(std::signbit(flat.LocalPosition().x));
}

} // namespace
