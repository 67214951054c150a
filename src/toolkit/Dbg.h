#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

// Wire shapes through the engine's debug lines, kept for dur seconds of game time (0: this
// frame). A colour of (0, 0, 0, 0) draws black. Circles are 10 chords (every 36 degrees).
namespace Dbg {

void Line(const engine::Vector3& a, const engine::Vector3& b, const engine::Color& col = {}, float dur = 0);
void Ray(const engine::Vector3& a, const engine::Vector3& dir, const engine::Color& col = {}, float dur = 0);
// Lines between consecutive points; with isShowPnt a sphere of radius r in col2 at each point.
void Curve(const std::vector<engine::Vector3>& pnts, const engine::Color& col = {}, float dur = 0,
           bool isShowPnt = false, float r = 0.1f, const engine::Color& col2 = {});
// Three circles of radius r about pos, in the planes x, z and y = const.
void Sphere(const engine::Vector3& pos, float r, const engine::Color& col = {}, float dur = 0);
// The circles at pos -+ (0, h/2, 0) and a vertical line at each of their 10 points.
void Cylinder(const engine::Vector3& pos, float r, float h, const engine::Color& col = {}, float dur = 0);
// The 12 edges of the axis-aligned box of that size centred on pos.
void Cube(const engine::Vector3& pos, const engine::Vector3& size, const engine::Color& col = {},
          float dur = 0);

} // namespace Dbg
