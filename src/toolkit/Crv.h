#pragma once

#include <vector>

#include "engine/math/Vector3.h"

// Bezier curves, uniform Catmull-Rom splines and equal-spacing resampling of 3D polylines.
namespace Crv {

// Bezier blends by repeated lerp; t clamped to [0, 1].
engine::Vector3 QuadraticCurve(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                               float t);
engine::Vector3 CubicCurve(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                           const engine::Vector3& d, float t);
// A spline through pnts, smt steps per piece. Open, it runs from the second point to the
// second-last; as a loop, through every point with wrap-around neighbours. spc > 0.01 resamples
// the result to points spc apart.
std::vector<engine::Vector3> CatmullRomSpline(const std::vector<engine::Vector3>& pnts, int smt, float spc,
                                              bool isLoop);
// One piece from p1 to p2: p1 if isStaIn, the smt - 1 inner points, then p2 if isEndIn.
std::vector<engine::Vector3> CatmullRomSpline(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, int smt,
                                              bool isStaIn, bool isEndIn);
engine::Vector3 GetCatmullRomPosition(const engine::Vector3& p0, const engine::Vector3& p1,
                                      const engine::Vector3& p2, const engine::Vector3& p3, float t);
// The polyline walked from its first point in steps of exactly dis, then its last point.
// A step of 0 or less cannot walk anywhere: the points come back unchanged.
std::vector<engine::Vector3> PntsSameDisBetPnts(const std::vector<engine::Vector3>& pnts, float dis);
float PntsDis(const std::vector<engine::Vector3>& pnts); // length of the polyline

} // namespace Crv
