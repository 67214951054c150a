/*
 * Builds wire shapes out of single debug lines. Each public shape resolves its colour through Ink,
 * directly or through the shape it calls, before drawing; the private circle helpers expect a
 * colour already resolved.
 */
#include "toolkit/Dbg.h"

#include "engine/render/DebugLines.h"
#include "toolkit/ExtensionOther.h"

#include <cmath>

namespace Dbg {

namespace {

constexpr int kChords = 10;
constexpr float kDeg = 0.017453292f;

engine::Color Ink(const engine::Color& c) {
    return ExtensionOther::IsDefault(c) ? engine::Color(0, 0, 0, 1) : c;
}

// Point k of a circle of radius r about pos in the plane spanned by axes u and v.
engine::Vector3 OnCircle(const engine::Vector3& pos, float r, const engine::Vector3& u,
                         const engine::Vector3& v, int k) {
    // The 36 is 360 / kChords, so the two must change together. k = 5 lands opposite k = 0, and k
    // = 10 comes back to the start, which closes the circle without wrapping the index.
    const float a = 36.0f * static_cast<float>(k) * kDeg;
    return pos + u * (std::cos(a) * r) + v * (std::sin(a) * r);
}

// u and v must be perpendicular unit vectors, or the result is not a circle of radius r.
void Circle(const engine::Vector3& pos, float r, const engine::Vector3& u, const engine::Vector3& v,
            const engine::Color& col, float dur) {
    for (int k = 0; k < kChords; ++k)
        engine::DebugLines::Draw(OnCircle(pos, r, u, v, k), OnCircle(pos, r, u, v, k + 1), col, dur);
}

} // namespace

void Line(const engine::Vector3& a, const engine::Vector3& b, const engine::Color& col, float dur) {
    engine::DebugLines::Draw(a, b, Ink(col), dur);
}

void Ray(const engine::Vector3& a, const engine::Vector3& dir, const engine::Color& col, float dur) {
    engine::DebugLines::DrawRay(a, dir, Ink(col), dur);
}

// Colours are passed on unresolved because Line and Sphere apply Ink themselves. Showing points is
// costly at 30 lines per sphere: 100 points take 99 + 3000 lines.
void Curve(const std::vector<engine::Vector3>& pnts, const engine::Color& col, float dur, bool isShowPnt,
           float r, const engine::Color& col2) {
    for (std::size_t i = 1; i < pnts.size(); ++i) Line(pnts[i - 1], pnts[i], col, dur);
    if (isShowPnt)
        for (const auto& p : pnts) Sphere(p, r, col2, dur);
}

void Sphere(const engine::Vector3& pos, float r, const engine::Color& col, float dur) {
    const engine::Color c = Ink(col);
    const engine::Vector3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    Circle(pos, r, Y, Z, c, dur); // x = const
    Circle(pos, r, X, Y, c, dur); // z = const
    Circle(pos, r, X, Z, c, dur); // y = const
}

void Cylinder(const engine::Vector3& pos, float r, float h, const engine::Color& col, float dur) {
    const engine::Color c = Ink(col);
    // h is the full height, so h = 2 puts the circles 1 above and 1 below pos.
    const engine::Vector3 X(1, 0, 0), Z(0, 0, 1), half(0, h / 2, 0);
    Circle(pos + half, r, X, Z, c, dur);
    Circle(pos - half, r, X, Z, c, dur);
    // The same k on both circles gives points straight above each other, so these lines run
    // parallel to the y axis.
    for (int k = 0; k < kChords; ++k)
        engine::DebugLines::Draw(OnCircle(pos - half, r, X, Z, k), OnCircle(pos + half, r, X, Z, k), c, dur);
}

void Cube(const engine::Vector3& pos, const engine::Vector3& size, const engine::Color& col, float dur) {
    const engine::Color c = Ink(col);
    const engine::Vector3 h = size * 0.5f;
    // Bits 0, 1 and 2 of i choose the positive side on x, y and z: corner 5 (binary 101) is at +x,
    // -y, +z.
    auto corner = [&](int i) {
        return pos + engine::Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    };
    // Corners differing in exactly one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) engine::DebugLines::Draw(corner(i), corner(i | bit), c, dur);
}

} // namespace Dbg
