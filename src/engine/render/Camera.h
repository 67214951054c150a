#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Ray.h"

#include <vector>

namespace engine {

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

// Looks along its transform's +z. Screen points are pixels with the origin at the bottom-left
// of the screen (z = distance in front of the camera along its forward axis); viewport points
// run 0..1 over the camera's rectangle. All of this is plain math: it works headless.
class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the vertical size of the view
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Vector4 rect{0, 0, 1, 1}; // normalised viewport: x, y, width, height
    float depth = 0;          // cameras draw in increasing depth

    // The live camera whose object is tagged "MainCamera" (the first one to become live); null
    // when there is none.
    static Camera* Main();
    // Live cameras, in the order they became live.
    static const std::vector<Camera*>& All();

    // The camera's rectangle in pixels, on the Screen.
    Vector4 PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const; // camera space looks down -z
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& p) const;
    Vector3 WorldToViewportPoint(const Vector3& p) const;
    Vector3 ViewportToWorldPoint(const Vector3& v) const;
    Vector3 ScreenToWorldPoint(const Vector3& s) const;
    Vector3 ScreenToViewportPoint(const Vector3& s) const;
    Vector3 ViewportToScreenPoint(const Vector3& v) const;
    Ray ViewportPointToRay(const Vector3& v) const;
    Ray ScreenPointToRay(const Vector3& s) const;

protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;
};

} // namespace engine
