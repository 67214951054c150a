#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderFrame.h"

#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;

// What renderers hand their draws to while one camera is being prepared.
class RenderCollector {
public:
    RenderCollector(const Camera& camera, std::vector<DrawItem>& items);

    const Camera& GetCamera() const { return camera_; }
    Vector3 CameraPosition() const { return cameraPosition_; }
    // Camera axes in world space, for camera-facing quads.
    Vector3 CameraRight() const { return right_; }
    Vector3 CameraUp() const { return up_; }
    Vector3 CameraForward() const { return forward_; }

    void Add(const Mesh& mesh, const Material& material, const Matrix4x4& model, const Renderer& renderer);
    void Add(const GeometryView& geometry, const MaterialState& material, const Matrix4x4& model,
             const Vector3& sortPoint, bool castShadows, bool receiveShadows);

    static Mat4 ToMat4(const Matrix4x4& m);
    // The world box around a local box under a transform.
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

private:
    const Camera& camera_;
    std::vector<DrawItem>& items_;
    Vector3 cameraPosition_, right_, up_, forward_;
};

} // namespace engine
