#pragma once

#include "engine/gui/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

// Screen geometry of the markers. The camera is the main camera, else the first live one; W and
// H its pixel size.
namespace HWPUtility {

engine::Camera* mCamera();
// (x / W, y / H, world z) of t's position on the screen; (0.5, 0.5, 0.5) without a camera.
engine::Vector3 ScreenPosition(const engine::Transform& t);
engine::Vector3 ScreenPosition(const engine::Vector3& worldPos);
// Inside the screen (with a 0.001 margin) and in front of the camera.
bool isOnScreen(const engine::Vector3& pos, const engine::Transform& t);
bool isOnScreen(const engine::Vector3& pos, const engine::Vector3& worldPos);
// Degrees of the direction from (x1, y1) to (x2, y2); 0 = right, 90 = down in GUI coordinates.
float GetRotation(float x1, float y1, float x2, float y2);
float GetScreenSlope();
int MiddleWidth();
int MidlleHeight();
// Where the ray from the centre through (h, v) leaves the screen shrunk by size / 2 per side.
engine::Vector2 GetPivot(float h, float v, float size);
float HalfSize(float s);
// 2 to the blend of log2(screen / reference) over width and height.
float RetineAspect();
engine::Rect ScalerRect(const engine::Rect& rect);

} // namespace HWPUtility
