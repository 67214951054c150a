/*
 * Checks rotations by their effect on vectors and by the angle between two of them. Quaternion
 * components are mostly avoided because q and -q are the same rotation. The first tests fix the
 * direction of positive turns, and the later ones rely on that for blends, for the constructors
 * and for moving points in and out of a transform.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "toolkit/Q.h"
#include "toolkit/Tf.h"
#include "toolkit/V3.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The tolerance is absolute, because a component that should be 0 usually comes back from a
// rotation as a tiny remainder that a relative comparison would reject.
void ExpectNear(const Vector3& v, const Vector3& w, const char* what = "") {
    EXPECT_NEAR(v.x, w.x, 1e-4f) << what;
    EXPECT_NEAR(v.y, w.y, 1e-4f) << what;
    EXPECT_NEAR(v.z, w.z, 1e-4f) << what;
}

TEST(Q, RotationsFollowTheEngineAxes) {
    ExpectNear(Q::O * V3::f, V3::f, "identity");
    ExpectNear(Q::Euler(0, 90, 0) * V3::f, V3::r, "+y turns +z towards +x");
    ExpectNear(Q::Euler(Vector3{90, 0, 0}) * V3::f, V3::d, "+x turns +z down");
    ExpectNear(Q::AngAxis(90, V3::u) * V3::f, V3::r);
    ExpectNear(Q::FromToRot(V3::f, V3::u) * V3::f, V3::u);
    // The product on the right is applied first, so the inverse undoes the turn and the point
    // returns to its place.
    ExpectNear(Q::Inv(Q::Euler(10, 20, 30)) * (Q::Euler(10, 20, 30) * Vector3{1, 2, 3}), Vector3{1, 2, 3});
    ExpectNear(Q::LookRot(V3::r) * V3::f, V3::r);
    // The second argument sets where up goes. It is perpendicular to the first here, so both
    // directions can be met exactly.
    ExpectNear(Q::LookRot(V3::r, V3::b) * V3::u, V3::b);
    const Quaternion n = Q::Nor(Quaternion{0, 0, 0, 3});
    EXPECT_FLOAT_EQ(n.w, 1);
}

TEST(Q, AngleBlendsAndBoundedTurns) {
    // Both turn about y and lie 90 degrees apart, so the expected results below can be read as
    // plain headings.
    const Quaternion a = Q::Euler(0, 30, 0), b = Q::Euler(0, 120, 0);
    EXPECT_NEAR(Q::Ang(a, b), 90, 1e-3f);
    EXPECT_EQ(Q::Ang(a, a), 0);
    const Quaternion neg{-a.x, -a.y, -a.z, -a.w}; // the same rotation
    EXPECT_NEAR(Q::Ang(a, neg), 0, 1e-3f);
    EXPECT_FLOAT_EQ(Q::Dot(a, a), 1);
    EXPECT_NEAR(Q::Ang(Q::Slerp(a, b, 0.5f), Q::Euler(0, 75, 0)), 0, 1e-2f);
    EXPECT_NEAR(Q::Ang(Q::Slerp(a, b, 2), b), 0, 1e-2f); // clamped
    // Twice the 90 degrees from a heading of 30 ends at 210.
    EXPECT_NEAR(Q::Ang(Q::UnSlerp(a, b, 2), Q::Euler(0, 210, 0)), 0, 1e-2f);
    EXPECT_NEAR(Q::Ang(Q::Lerp(a, b, 1), b), 0, 1e-2f);
    // A component-wise blend turns at an uneven rate but, by symmetry, meets the spherical one
    // halfway.
    EXPECT_NEAR(Q::Ang(Q::Lerp(a, b, 0.5f), Q::Euler(0, 75, 0)), 0, 1e-2f);
    EXPECT_GT(Q::Ang(Q::UnLerp(a, b, 1.5f), b), 10);
    // The last argument limits the turn in degrees: 30 + 20 = 50. The larger limit below stops at
    // the target.
    EXPECT_NEAR(Q::Ang(Q::Rot(a, b, 20), Q::Euler(0, 50, 0)), 0, 1e-2f);
    EXPECT_NEAR(Q::Ang(Q::Rot(a, b, 200), b), 0, 1e-2f);
}

// Values that are left out must change nothing, so t and r start at zero and s at ones. The
// quaternion constructors store angles, which is why -90 reads back as 270.
TEST(Tf, ConstructorsFillTheDefaults) {
    const Tf empty;
    ExpectNear(empty.t, V3::O);
    ExpectNear(empty.r, V3::O);
    ExpectNear(empty.s, V3::I);
    const Tf moved(Vector3{1, 2, 3});
    ExpectNear(moved.t, Vector3{1, 2, 3});
    ExpectNear(moved.s, V3::I);
    const Tf turned(Vector3{1, 2, 3}, Vector3{0, 90, 0});
    ExpectNear(turned.r, Vector3{0, 90, 0});
    ExpectNear(turned.s, V3::I);
    const Tf fromQ(V3::O, Q::Euler(0, -90, 0));
    ExpectNear(fromQ.r, Vector3{0, 270, 0}, "stored as Euler angles in [0, 360)");
    const Tf full(V3::O, Q::Euler(0, 90, 0), Vector3{2, 2, 2});
    ExpectNear(full.s, Vector3{2, 2, 2});
    ExpectNear(full.q() * V3::f, V3::r);
    Tf set;
    set.Set(Vector3{1, 1, 1}, Vector3{0, 0, 90}, Vector3{3, 3, 3});
    ExpectNear(set.r, Vector3{0, 0, 90});
    ExpectNear(set.s, Vector3{3, 3, 3});
}

TEST(Tf, PointsDirectionsAndTurns) {
    // For (0, 0, 1) the scale changes nothing, the turn gives (1, 0, 0) and the move gives (11, 0,
    // 0). For (1, 0, 0) the scale gives (2, 0, 0), the turn (0, 0, -2) and the move (10, 0, -2).
    // Scaling after the turn would give other numbers.
    const Tf tf(Vector3{10, 0, 0}, Vector3{0, 90, 0}, Vector3{2, 1, 1});
    const Vector3 p = Tf::Pnt(tf, Vector3{0, 0, 1}); // scale, then rotate, then move
    ExpectNear(p, Vector3{11, 0, 0});
    ExpectNear(Tf::Pnt(tf, Vector3{1, 0, 0}), Vector3{10, 0, -2});
    ExpectNear(Tf::InvPnt(tf, Tf::Pnt(tf, Vector3{1, 2, 3})), Vector3{1, 2, 3});
    ExpectNear(Tf::Dir(Q::Euler(0, 90, 0), V3::f), V3::r);
    ExpectNear(Tf::Dir(Vector3{0, 90, 0}, V3::f), V3::r);
    ExpectNear(Tf::Rot(Q::Euler(0, 180, 0), Vector3{1, 2, 3}), Vector3{-1, 2, -3});
    ExpectNear(Tf::Rot(Vector3{0, 180, 0}, Vector3{1, 2, 3}), Vector3{-1, 2, -3});
    const Tf at(Vector3{2, 5, 0});
    // The offset from the pivot is (1, 5, 0); a quarter turn about y makes it (0, 5, -1), and
    // adding the pivot back gives (1, 5, -1).
    ExpectNear(Tf::RotAround(at, Vector3{1, 0, 0}, V3::u, 90), Vector3{1, 5, -1});
    ExpectNear(at.t, Vector3{2, 5, 0}, "record unchanged");
    ExpectNear(Tf::LookAt(Vector3{1, 1, 1}, Vector3{1, 1, -4}) * V3::f, V3::b);
}

} // namespace
