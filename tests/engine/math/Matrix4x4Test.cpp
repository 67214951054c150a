/*
 * Checks 4x4 transforms: storage layout, composition, inversion, projections and aiming. Most
 * expected values come from an independent route, such as applying scale, rotation and offset to a
 * point by hand and comparing that with the combined matrix. Points take part in translation and
 * vectors do not, and matrix products apply their rightmost factor first; the tests pin down both
 * conventions.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

#include "NearExpect.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

TEST(Matrix4x4, StorageIsColumnMajorWithRowColumnAccess) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // The offset sits in the last column, and element (row, column) is m[column * 4 + row], so (0,
    // 3) is m[12].
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_TRUE(Near(t.GetColumn(3), {1, 2, 3, 1}));
    EXPECT_TRUE(Near(t.GetRow(0), {1, 0, 0, 1}));
    EXPECT_TRUE(Matrix4x4().IsIdentity());
    EXPECT_THROW(t.GetColumn(4), std::out_of_range);
    EXPECT_THROW(t.GetRow(-1), std::out_of_range);

    Matrix4x4 s;
    s.SetRow(1, {5, 6, 7, 8});
    // Row 1 and column 0 share element (1, 0), so the later write wins there and the 5 becomes 9;
    // the rest of the row keeps its values.
    s.SetColumn(0, {9, 9, 9, 9});
    EXPECT_EQ(s(1, 0), 9.0f);
    EXPECT_EQ(s(1, 3), 8.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 pos{1, 2, 3}, scale{2, 3, 4};
    const Quaternion rot = Quaternion::Euler(20, 60, -10);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p{0.5f, -1, 2};
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), pos + rot * Vector3::Scale(scale, p)));
    // A direction is scaled and rotated but not moved, so pos is missing from the expected value.
    EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
    EXPECT_TRUE(m == Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale));

    EXPECT_TRUE(Near(m.GetPosition(), pos));
    // Reading scale and rotation back works here because the three scales are positive; a mirrored
    // axis could be split between them in more than one way.
    EXPECT_TRUE(Near(m.LossyScale(), scale));
    EXPECT_TRUE(SameRotation(m.Rotation(), rot));
}

TEST(Matrix4x4, InverseDeterminantTranspose) {
    const Matrix4x4 m = Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(33, -12, 80), {1, 2, 0.5f});
    EXPECT_TRUE(m * m.Inverse() == Matrix4x4::Identity());
    EXPECT_TRUE(m.Inverse() * m == Matrix4x4::Identity());
    // Rotation and translation leave volume unchanged, so the determinant is the product of the
    // scales: 1 * 2 * 0.5 = 1.
    EXPECT_NEAR(m.Determinant(), 1.0f, 1e-4f);
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f, 1e-5f);

    // A singular matrix has no inverse: zero, never garbage.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_TRUE(flat.Inverse() == Matrix4x4::Zero());

    const Matrix4x4 t = m.Transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));
}

TEST(Matrix4x4, ProjectionsMapTheirVolumeToClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.5f, 100);
    // The camera looks down -z. After the divide by w the near plane at 0.5 lands on -1 and the
    // far plane at 100 on +1.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
    // The top edge of the field of view at distance d is at d * tan(30 deg).
    EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * engine::Scalar::Deg2Rad), -10}).y, 1.0f, 1e-4f);
    // Without the divide the point stays in homogeneous scale.
    EXPECT_NEAR(p.MultiplyPoint3x4({0, 0, -10}).z, (p * Vector4(0, 0, -10, 1)).z, 1e-5f);

    const Matrix4x4 o = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 0}), {-1, -1, 0}));
    EXPECT_TRUE(Near(o.MultiplyPoint({800, 600, 0}), {1, 1, 0}));
    // Depth is mirrored like in the perspective case: with near at -1 and far at 1, z = 1 is the
    // near plane and maps to -1.
    EXPECT_TRUE(Near(o.MultiplyPoint({400, 300, 1}), {0, 0, -1}));
}

TEST(Matrix4x4, LookAtPlacesAndAims) {
    const Matrix4x4 m = Matrix4x4::LookAt({0, 0, 0}, {10, 0, 0});
    // Only the direction to the target counts; its distance of 10 does not lengthen the result.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), Vector3::Right()));
    const Matrix4x4 n = Matrix4x4::LookAt({1, 2, 3}, {1, 2, 10});
    // One unit along the local forward axis starts at the eye point, giving z = 3 + 1, not the
    // target's 10.
    EXPECT_TRUE(Near(n.MultiplyPoint({0, 0, 1}), {1, 2, 4}));
}

} // namespace
