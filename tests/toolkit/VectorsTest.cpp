/*
 * Checks the vector helpers with small numbers that can be followed by hand. It starts with
 * constants and component replacement, goes on to component-wise arithmetic and ends with lengths,
 * angles and blends. The edge cases get most attention: zero divisors, empty lists, vectors too
 * short to have a direction, and blend factors beyond 1. Results that may round are compared by
 * `ExpectVec` or with a tolerance, exact ones directly.
 */
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/V2.h"
#include "toolkit/V2I.h"
#include "toolkit/V3.h"
#include "toolkit/V3I.h"
#include "toolkit/V4.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

namespace {

// Allows a few rounding steps relative to the expected value, so an expected 0 leaves practically
// no room. Results of sines and cosines are therefore checked with `EXPECT_NEAR` instead.
void ExpectVec(const Vector3& v, float x, float y, float z, const char* what = "") {
    EXPECT_FLOAT_EQ(v.x, x) << what;
    EXPECT_FLOAT_EQ(v.y, y) << what;
    EXPECT_FLOAT_EQ(v.z, z) << what;
}

// Compares each component exactly, which suits constants; a NaN component makes it false.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

TEST(Vectors, NamedConstantsSpellTheirComponents) {
    EXPECT_TRUE(V2::np.x == -1 && V2::np.y == 1);
    EXPECT_TRUE(V2::l.x == -1 && V2::d.y == -1 && V2::I.x == 1 && V2::I.y == 1);
    EXPECT_TRUE(std::isinf(V2::negInf.y) && V2::negInf.y < 0 && V2::posInf.x > 0);
    EXPECT_EQ(V2I::pn, Vector2Int(1, -1));
    EXPECT_EQ(V2I::u, Vector2Int(0, 1));
    // The longer names spell one letter per axis: p is 1, n is -1 and z is 0, so `pzn` is (1, 0,
    // -1).
    EXPECT_TRUE(Same(V3::pzn, Vector3{1, 0, -1}));
    EXPECT_TRUE(Same(V3::nnn, Vector3{-1, -1, -1}));
    EXPECT_TRUE(Same(V3::b, Vector3{0, 0, -1}) && Same(V3::f, Vector3{0, 0, 1}));
    EXPECT_TRUE(Same(V3::u, Vector3{0, 1, 0}) && Same(V3::r, Vector3{1, 0, 0}));
    EXPECT_TRUE(Same(V3::O, Vector3{}) && Same(V3::I, Vector3{1, 1, 1}));
    EXPECT_TRUE(std::isinf(V3::posInf.z) && V3::negInf.x < 0);
    EXPECT_EQ(V3I::znp, Vector3Int(0, -1, 1));
    EXPECT_EQ(V3I::b, Vector3Int(0, 0, -1));
    const Vector4 v = V4::nzpz;
    EXPECT_TRUE(v.x == -1 && v.y == 0 && v.z == 1 && v.w == 0);
    EXPECT_TRUE(V4::pppn.w == -1 && V4::I.w == 1 && V4::O.x == 0 && std::isinf(V4::posInf.w));
}

TEST(Vectors, ComponentReplacement) {
    // The inner call returns a changed copy, which the outer one takes as its input.
    const Vector2 v2 = V2::Y(V2::X(Vector2{1, 2}, 5), 6);
    EXPECT_TRUE(v2.x == 5 && v2.y == 6);
    EXPECT_EQ(V2I::Y(V2I::X(Vector2Int{1, 2}, 5), 6), Vector2Int(5, 6));
    const Vector3 v{1, 2, 3};
    ExpectVec(V3::X(v, 9), 9, 2, 3);
    ExpectVec(V3::Y(v, 9), 1, 9, 3);
    ExpectVec(V3::Z(v, 9), 1, 2, 9);
    ExpectVec(V3::Xy(v, 7, 8), 7, 8, 3);
    ExpectVec(V3::Xz(v, 7, 8), 7, 2, 8);
    ExpectVec(V3::Yz(v, 7, 8), 1, 7, 8);
    const Vector3Int vi{1, 2, 3};
    EXPECT_EQ(V3I::X(vi, 9), Vector3Int(9, 2, 3));
    EXPECT_EQ(V3I::Y(vi, 9), Vector3Int(1, 9, 3));
    EXPECT_EQ(V3I::Z(vi, 9), Vector3Int(1, 2, 9));
    EXPECT_EQ(V3I::Xy(vi, 7, 8), Vector3Int(7, 8, 3));
    EXPECT_EQ(V3I::Xz(vi, 7, 8), Vector3Int(7, 2, 8));
    EXPECT_EQ(V3I::Yz(vi, 7, 8), Vector3Int(1, 7, 8));

    struct R4 {
        Vector4 got;
        float x, y, z, w;
    };
    // The four components differ from each other and from the replacements, so a value that lands
    // in the wrong place cannot go unnoticed.
    const Vector4 b{1, 2, 3, 4};
    const R4 cases[] = {
        {V4::X(b, 9), 9, 2, 3, 4},         {V4::Y(b, 9), 1, 9, 3, 4},
        {V4::Z(b, 9), 1, 2, 9, 4},         {V4::W(b, 9), 1, 2, 3, 9},
        {V4::Xy(b, 7, 8), 7, 8, 3, 4},     {V4::Xz(b, 7, 8), 7, 2, 8, 4},
        {V4::Xw(b, 7, 8), 7, 2, 3, 8},     {V4::Yz(b, 7, 8), 1, 7, 8, 4},
        {V4::Yw(b, 7, 8), 1, 7, 3, 8},     {V4::Zw(b, 7, 8), 1, 2, 7, 8},
        {V4::Xyz(b, 5, 6, 7), 5, 6, 7, 4}, {V4::Xyw(b, 5, 6, 7), 5, 6, 3, 7},
        {V4::Xzw(b, 5, 6, 7), 5, 2, 6, 7}, {V4::Yzw(b, 5, 6, 7), 1, 5, 6, 7},
    };
    for (const R4& c : cases) {
        EXPECT_EQ(c.got.x, c.x);
        EXPECT_EQ(c.got.y, c.y);
        EXPECT_EQ(c.got.z, c.z);
        EXPECT_EQ(c.got.w, c.w);
    }
}

TEST(Vectors, IntegerDivisionTruncatesAndZeroDivisorsYieldZero) {
    EXPECT_EQ(V2I::Div(Vector2Int{7, 7}, Vector2Int{2, 0}), Vector2Int(3, 0));
    // Division truncates towards zero, so -7 / 2 is -3 and not -4. INT_MIN / -1 does not fit an
    // int and is undefined in C++, so it needs its own path; the expected result is INT_MIN.
    EXPECT_EQ(V2I::Div(Vector2Int{-7, INT_MIN}, Vector2Int{2, -1}), Vector2Int(-3, INT_MIN));
    EXPECT_EQ(V3I::Div(Vector3Int{-7, 9, 1}, Vector3Int{2, -4, 0}), Vector3Int(-3, -2, 0));
    EXPECT_EQ(V2I::Mul(Vector2Int{3, -2}, Vector2Int{4, 5}), Vector2Int(12, -10));
    EXPECT_EQ(V3I::Mul(Vector3Int{3, -2, 1}, Vector3Int{4, 5, 6}), Vector3Int(12, -10, 6));
    const Vector2 q = V2::Div(Vector2{1, 6}, Vector2{4, 3});
    EXPECT_TRUE(q.x == 0.25f && q.y == 2);
    const Vector2 p = V2::Mul(Vector2{1, 6}, Vector2{4, 3});
    EXPECT_TRUE(p.x == 4 && p.y == 18);
    const Vector4 d4 = V4::Div(Vector4{1, 6, 8, 9}, Vector4{4, 3, 2, 3});
    EXPECT_TRUE(d4.x == 0.25f && d4.y == 2 && d4.z == 4 && d4.w == 3);
    const Vector4 m4 = V4::Mul(Vector4{1, 6, 8, 9}, Vector4{4, 3, 2, -1});
    EXPECT_TRUE(m4.x == 4 && m4.y == 18 && m4.z == 16 && m4.w == -9);
}

TEST(Vectors, V3ComponentWiseAndBoundingBox) {
    // An empty product is the zero vector here, not the neutral (1, 1, 1).
    ExpectVec(V3::Mul(std::vector<Vector3>{}), 0, 0, 0, "empty product");
    ExpectVec(V3::Mul(std::vector<Vector3>{{1, 2, 3}, {2, 2, 2}, {0.5f, 1, -1}}), 1, 4, -6);
    ExpectVec(V3::Mul({Vector3{1, 2, 3}, Vector3{2, 2, 2}, Vector3{0.5f, 1, -1}}), 1, 4, -6);
    ExpectVec(V3::Div(Vector3{1, 6, 8}, Vector3{4, 3, 2}), 0.25f, 2, 4);
    // The corners are sorted per component: y = 2 lies between 5 and 0, and z = 3 sits on the
    // border, which counts as inside.
    EXPECT_TRUE(V3::IsBet(Vector3{1, 2, 3}, Vector3{0, 5, 3}, Vector3{2, 0, 4}));
    EXPECT_FALSE(V3::IsBet(Vector3{1, 2, 5}, Vector3{0, 5, 3}, Vector3{2, 0, 4}));
    ExpectVec(V3::Clamp(Vector3{-1, 5, 0.5f}, Vector3{0, 0, 0}, Vector3{1, 1, 1}), 0, 1, 0.5f);
    ExpectVec(V3::Min(Vector3{1, 5, -2}, Vector3{2, 0, -1}), 1, 0, -2);
    ExpectVec(V3::Max(Vector3{1, 5, -2}, Vector3{2, 0, -1}), 2, 5, -1);

    // The starting values show that an empty list writes nothing. They matter again in the second
    // call: a maximum that merely grew from 8 would not come down to x = 2, so the results have to
    // start from the list itself.
    Vector3 lo{7, 7, 7}, hi{8, 8, 8};
    V3::LisMinMax(std::vector<Vector3>{}, lo, hi);
    ExpectVec(lo, 7, 7, 7, "empty keeps min");
    ExpectVec(hi, 8, 8, 8, "empty keeps max");
    V3::LisMinMax(std::vector<Vector3>{{1, -2, 3}, {-4, 5, 0}, {2, 0, 9}}, lo, hi);
    ExpectVec(lo, -4, -2, 0);
    ExpectVec(hi, 2, 5, 9);
}

TEST(Vectors, V3LengthsAnglesAndSteps) {
    EXPECT_FLOAT_EQ(V3::Dot(Vector3{1, 2, 3}, Vector3{4, -5, 6}), 12);
    ExpectVec(V3::Cross(V3::r, V3::u), 0, 0, 1);
    EXPECT_FLOAT_EQ(V3::Mag(Vector3{3, 4, 12}), 13);
    ExpectVec(V3::Nor(Vector3{0, 0, 5}), 0, 0, 1);
    // Below a minimum length the direction is mostly rounding error, so the result is zero.
    ExpectVec(V3::Nor(Vector3{0.000005f, 0, 0}), 0, 0, 0, "too short to normalise");
    EXPECT_FLOAT_EQ(V3::Dis(Vector3{1, 1, 1}, Vector3{4, 5, 1}), 5);
    EXPECT_FLOAT_EQ(V3::Ang(V3::f, V3::r), 90);
    EXPECT_FLOAT_EQ(V3::Ang(V3::f, V3::b), 180);
    // A zero vector has no direction; the answer is 0 and not the NaN of a division by its length.
    EXPECT_EQ(V3::Ang(V3::O, V3::r), 0);
    // The axis decides the sign: seen about up, forward to right is positive and the reverse
    // negative.
    EXPECT_FLOAT_EQ(V3::SignAng(V3::f, V3::r, V3::u), 90);
    EXPECT_FLOAT_EQ(V3::SignAng(V3::r, V3::f, V3::u), -90);
    // The length is 10, so the vector is halved to reach 5. Vectors already within the limit keep
    // their length.
    ExpectVec(V3::ClampMag(Vector3{0, 6, 8}, 5), 0, 3, 4);
    ExpectVec(V3::ClampMag(Vector3{0, 0.6f, 0.8f}, 5), 0, 0.6f, 0.8f);

    ExpectVec(V3::Lerp(V3::O, Vector3{10, 0, 0}, 1.5f), 10, 0, 0);
    ExpectVec(V3::UnLerp(V3::O, Vector3{10, 0, 0}, 1.5f), 15, 0, 0);
    const Vector3 s = V3::Slerp(Vector3{2, 0, 0}, Vector3{0, 0, 4}, 0.5f);
    EXPECT_NEAR(s.Magnitude(), 3, 1e-5f); // length blended linearly
    EXPECT_NEAR(V3::Ang(s, V3::r), 45, 1e-3f);
    // A factor of 2 doubles the quarter turn from +x to +z and ends at -x.
    const Vector3 us = V3::UnSlerp(V3::r, V3::f, 2);
    EXPECT_NEAR(us.x, -1, 1e-5f);
    EXPECT_NEAR(us.z, 0, 1e-5f);
    ExpectVec(V3::Move(V3::O, Vector3{0, 0, 10}, 3), 0, 0, 3);
    // The turn is limited in radians (a quarter of PI, 45 degrees) and the change of length
    // separately, so the length goes from 1 to 2 and not to 3.
    const Vector3 rot = V3::Rot(V3::r, Vector3{0, 0, 3}, 0.78539816f, 1);
    EXPECT_NEAR(V3::Ang(rot, V3::r), 45, 1e-3f);
    EXPECT_NEAR(rot.Magnitude(), 2, 1e-5f);

    // The target need not have length 1: the dot product 6 is divided by the squared length 4, and
    // 1.5 * 2 = 3.
    ExpectVec(V3::Project(Vector3{3, 4, 0}, Vector3{2, 0, 0}), 3, 0, 0);
    ExpectVec(V3::ProjectOnPlane(Vector3{3, 4, 5}, V3::u), 3, 0, 5);
    ExpectVec(V3::Reflect(Vector3{1, -1, 0}, V3::u), 1, 1, 0);
    // The vectors are changed in place and the order counts: n keeps its direction, t loses its
    // part along n, (1, 1, 0) becoming (1, 0, 0), and bi loses its parts along both.
    Vector3 n{0, 2, 0}, t{1, 1, 0}, bi{1, 1, 1};
    V3::OrthoNor(n, t, bi);
    ExpectVec(n, 0, 1, 0);
    ExpectVec(t, 1, 0, 0);
    ExpectVec(bi, 0, 0, 1);
    Vector3 n2{0, 0, 3}, t2{0, 1, 1};
    V3::OrthoNor(n2, t2);
    ExpectVec(t2, 0, 1, 0);

    const std::vector<Vector3> ctrl{{0, 0, 0}, {10, 20, -4}, {0, 0, 0}};
    // At 0.5 the middle control point has a weight of 2 * 0.5 * 0.5 = 0.5 and the ends are zero,
    // so half of (10, 20, -4) remains. The factor 2 in the next line is clamped to the last point.
    ExpectVec(V3::DegLerp(0.5f, ctrl), 5, 10, -2);
    ExpectVec(V3::DegLerp(2, ctrl), 0, 0, 0);
}

} // namespace
