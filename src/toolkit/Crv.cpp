/*
 * Evaluates Bezier and Catmull-Rom curves and measures or resamples polylines. The list form of
 * CatmullRomSpline slides a window of four points along its input, joins the pieces, and only then
 * resamples, so the even steps carry on across the joins.
 */
#include "toolkit/Crv.h"

#include "toolkit/M.h"
#include "toolkit/V3.h"

using engine::Vector3;

namespace Crv {

Vector3 QuadraticCurve(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    return V3::Lerp(V3::Lerp(a, b, t), V3::Lerp(b, c, t), t);
}

// Blends two quadratics that share b and c.
Vector3 CubicCurve(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    return V3::Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

// At t = 0 only a remains, giving p1; at t = 1 the four terms sum to 2 * p2, giving p2. t is not
// clamped here.
Vector3 GetCatmullRomPosition(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                              float t) {
    const Vector3 a = 2.0f * p1;
    const Vector3 b = p2 - p0;
    const Vector3 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vector3 d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (a + (b * t) + (c * (t * t)) + (d * (t * t * t)));
}

std::vector<Vector3> CatmullRomSpline(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, int smt, bool isStaIn, bool isEndIn) {
    std::vector<Vector3> out;
    if (isStaIn) out.push_back(p1);
    // smt = 4 gives t = 0.25, 0.5 and 0.75; with smt of 1 or less there are no inner points and no
    // division.
    for (int i = 1; i < smt; ++i)
        out.push_back(GetCatmullRomPosition(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(smt)));
    if (isEndIn) out.push_back(p2);
    return out;
}

std::vector<Vector3> CatmullRomSpline(const std::vector<Vector3>& pnts, int smt, float spc, bool isLoop) {
    std::vector<Vector3> out;
    const int n = static_cast<int>(pnts.size());
    auto append = [&out](const std::vector<Vector3>& piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    };
    if (!isLoop) {
        // Only the first piece adds its start, since each later one starts where the previous
        // ended. Five points with smt = 4 give 5 + 4 = 9; fewer than four points give none.
        for (int i = 3; i < n; ++i)
            append(CatmullRomSpline(pnts[i - 3], pnts[i - 2], pnts[i - 1], pnts[i], smt, i == 3, true));
    } else {
        auto at = [&](int k) -> const Vector3& { return pnts[M::RepIdx(k, n)]; };
        // Makes n pieces. The first starts at pnts[0] without adding it; the last one adds it as
        // its end.
        for (int k = -1; k <= n - 2; ++k)
            append(CatmullRomSpline(at(k), at(k + 1), at(k + 2), at(k + 3), smt, false, true));
    }
    if (spc > 0.01f) return PntsSameDisBetPnts(out, spc);
    return out;
}

std::vector<Vector3> PntsSameDisBetPnts(const std::vector<Vector3>& pnts, float dis) {
    if (pnts.empty()) return {};
    if (!(dis > 0.0f)) return pnts;
    std::vector<Vector3> out;
    Vector3 cur = pnts.front();
    out.push_back(cur);
    for (std::size_t i = 1; i < pnts.size(); ++i) {
        const Vector3& p = pnts[i];
        // cur carries over between vertices, so near ones are skipped and corners cut. For x = 0,
        // 1, 5 and dis = 2 the result is 0, 2, 4, 5. The strict comparison keeps an end point
        // exactly dis away from being added twice.
        while (V3::Dis(cur, p) > dis) {
            const Vector3 next = V3::Move(cur, p, dis);
            // A step too small to change cur at this magnitude would never arrive.
            if (next.x == cur.x && next.y == cur.y && next.z == cur.z) break;
            cur = next;
            out.push_back(cur);
        }
    }
    out.push_back(pnts.back());
    return out;
}

float PntsDis(const std::vector<Vector3>& pnts) {
    float sum = 0.0f;
    for (std::size_t i = 1; i < pnts.size(); ++i) sum += V3::Dis(pnts[i - 1], pnts[i]);
    return sum;
}

} // namespace Crv
