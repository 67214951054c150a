#pragma once

#include "engine/math/Vector3.h"

// Angles in degrees on a circle. `cw` picks a direction: true is the direction of increasing
// angle, false of decreasing. The signed difference of two angles is taken into (-180, 180].
namespace Ang {

// f wrapped into the 360-degree window that starts at a and runs in direction cw.
float Rep(float f, float a, bool cw);
// b lies less than half a turn from a going in direction cw.
bool IsNear(float a, float b, bool cw);
// f lies on the short arc between a and b (ends included).
bool IsBet(float f, float a, float b);
// f lies on the arc from a to b in direction cw when that arc is the shorter one, else off it.
bool IsBet(float f, float a, float b, bool cw);
// f clamped to the short arc between a and b; every angle off the arc gives its far end.
float Clamp(float f, float a, float b);
float Dis(float a, float b);                    // signed difference from a to b, in (-180, 180]
float Lerp(float a, float b, float t);          // the short way, t clamped
float Lerp(float a, float b, float t, bool cw); // the way cw forces
float Move(float a, float b, float d);          // the short way
float Move(float a, float b, float d, bool cw);
// A mathematical angle (counter-clockwise from +x) as the engine's heading (clockwise from +z)
// when isHeading; either way wrapped into [0, 360].
float HeadingOrReal(float ang, bool isHeading);
float LookDown(const engine::Vector3& a, const engine::Vector3& b, bool isHeading);    // seen from above
float LookForward(const engine::Vector3& a, const engine::Vector3& b, bool isHeading); // seen along z
engine::Vector3 V3(float r, float ang); // point on the x-z circle of radius r

} // namespace Ang
