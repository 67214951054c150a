/*
 * Checks Bezier curves, Catmull-Rom splines, resampling at a fixed distance and polyline length.
 * Most cases fix point counts and known positions, since an off-by-one at the joints between
 * pieces is the likeliest slip. A spline with a nonzero distance is resampled after smoothing, so
 * the last curve case covers both steps together.
 */
#include "toolkit/Crv.h"

#include <vector>

#include <gtest/gtest.h>

#include "toolkit/V3.h"

using engine::Vector3;

namespace {

void ExpectNear(const Vector3& v, const Vector3& w, float tol = 1e-5f) {
    EXPECT_NEAR(v.x, w.x, tol);
    EXPECT_NEAR(v.y, w.y, tol);
    EXPECT_NEAR(v.z, w.z, tol);
}

// A parameter outside 0 to 1 gives an end point instead of extrapolating. At 0.5 the weights are
// 1/4, 1/2 and 1/4, so y is 2 * 1/2 = 1.
TEST(Crv, BezierCurvesClampTheParameter) {
    const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{2, 0, 0}, d{3, 2, 1};
    ExpectNear(Crv::QuadraticCurve(a, b, c, 1.5f), c);
    ExpectNear(Crv::QuadraticCurve(a, b, c, -1), a);
    ExpectNear(Crv::QuadraticCurve(a, b, c, 0.5f), Vector3{1, 1, 0});
    const float t = 0.25f, u = 0.75f;
    ExpectNear(Crv::CubicCurve(a, b, c, d, t),
               a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    ExpectNear(Crv::CubicCurve(a, b, c, d, 7), d);
}

TEST(Crv, CatmullRomPiecesRunFromTheSecondToTheThirdPoint) {
    const Vector3 p0{0, 0, 0}, p1{1, 1, 0}, p2{2, 1, 0}, p3{3, 0, 0};
    ExpectNear(Crv::GetCatmullRomPosition(p0, p1, p2, p3, 0), p1);
    ExpectNear(Crv::GetCatmullRomPosition(p0, p1, p2, p3, 1), p2);
    // On evenly spaced collinear points the uniform spline is the straight line.
    ExpectNear(Crv::GetCatmullRomPosition({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.3f),
               Vector3{1.3f, 0, 0});

    // Four steps make five points with both ends, and the two flags drop the start and the end: 5,
    // then 3. With a single step and no start, just the end remains.
    const auto piece = Crv::CatmullRomSpline(p0, p1, p2, p3, 4, true, true);
    ASSERT_EQ(piece.size(), 5u);
    ExpectNear(piece.front(), p1);
    ExpectNear(piece[2], Crv::GetCatmullRomPosition(p0, p1, p2, p3, 0.5f));
    ExpectNear(piece.back(), p2);
    EXPECT_EQ(Crv::CatmullRomSpline(p0, p1, p2, p3, 4, false, false).size(), 3u);
    EXPECT_EQ(Crv::CatmullRomSpline(p0, p1, p2, p3, 1, false, true).size(), 1u);

    const std::vector<Vector3> four{p0, p1, p2, p3};
    // In an open spline the outer points only shape the tangents, so four points give one piece,
    // from p1 to p2. With three points there is no piece at all.
    const auto open = Crv::CatmullRomSpline(four, 4, 0, false);
    ASSERT_EQ(open.size(), 5u);
    ExpectNear(open.front(), p1);
    ExpectNear(open.back(), p2);

    const std::vector<Vector3> six{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}, {5, 0, 0}};
    const auto longer = Crv::CatmullRomSpline(six, 3, 0, false);
    ASSERT_EQ(longer.size(), 1u + 3u * 3u); // start point, then three pieces of smt points
    ExpectNear(longer[3], six[2]);
    ExpectNear(longer.back(), six[4]);
    EXPECT_TRUE(Crv::CatmullRomSpline(std::vector<Vector3>{p0, p1, p2}, 4, 0, false).empty());
}

TEST(Crv, ClosedSplineVisitsEveryPointAndWrapsAround) {
    const std::vector<Vector3> sq{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    // The loop begins just after sq[0] and returns to it last, so joints fall at indexes 3, 7, 11
    // and 15. The first piece takes sq[3] as the point before its start.
    const auto loop = Crv::CatmullRomSpline(sq, 4, 0, true);
    ASSERT_EQ(loop.size(), 16u); // four pieces of three inner points and an end point
    ExpectNear(loop[3], sq[1]);
    ExpectNear(loop[7], sq[2]);
    ExpectNear(loop[11], sq[3]);
    ExpectNear(loop[15], sq[0]);
    ExpectNear(loop[1], Crv::GetCatmullRomPosition(sq[3], sq[0], sq[1], sq[2], 0.5f));
}

TEST(Crv, ResamplingStepsExactlyTheDistance) {
    // The end point is always added, so the final gap may be shorter, here 0.5. The loops below
    // therefore leave out the last gap.
    const auto r = Crv::PntsSameDisBetPnts({{0, 0, 0}, {0, 0, 2.5f}}, 1);
    ASSERT_EQ(r.size(), 4u);
    ExpectNear(r[0], {0, 0, 0});
    ExpectNear(r[1], {0, 0, 1});
    ExpectNear(r[2], {0, 0, 2});
    ExpectNear(r[3], {0, 0, 2.5f});

    // Round a corner: the walk goes on from the same cur towards the next point.
    const std::vector<Vector3> corner{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    const auto c = Crv::PntsSameDisBetPnts(corner, 0.75f);
    // The distance is measured straight between neighbours, even where the step cuts across the
    // corner.
    for (std::size_t i = 1; i + 1 < c.size(); ++i) EXPECT_NEAR(V3::Dis(c[i - 1], c[i]), 0.75f, 1e-5f) << i;
    ExpectNear(c.back(), corner.back());

    EXPECT_TRUE(Crv::PntsSameDisBetPnts({}, 1).empty());
    EXPECT_EQ(Crv::PntsSameDisBetPnts({{1, 2, 3}}, 1).size(), 2u);       // first and last point
    EXPECT_EQ(Crv::PntsSameDisBetPnts(corner, 0).size(), corner.size()); // no step: unchanged
    EXPECT_EQ(Crv::PntsSameDisBetPnts(corner, -1).size(), corner.size());

    const std::vector<Vector3> wavy{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}, {5, 0, 0}};
    const auto spaced = Crv::CatmullRomSpline(wavy, 8, 0.2f, false);
    // Guards the loop below, which would pass without checking anything if the result were nearly
    // empty.
    ASSERT_GT(spaced.size(), 10u);
    for (std::size_t i = 1; i + 1 < spaced.size(); ++i)
        EXPECT_NEAR(V3::Dis(spaced[i - 1], spaced[i]), 0.2f, 1e-4f);
}

TEST(Crv, PolylineLength) {
    // The segments are 5 (a 3-4-5 triangle) and 2. Fewer than two points have no segment, so the
    // length is 0.
    EXPECT_FLOAT_EQ(Crv::PntsDis({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
    EXPECT_EQ(Crv::PntsDis({{1, 1, 1}}), 0);
    EXPECT_EQ(Crv::PntsDis({}), 0);
}

} // namespace
