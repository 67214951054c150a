#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

// A ribbon along the path its object moved over the last `time` seconds, turned to face the
// camera, narrowing from startWidth at the object to endWidth at the tail.
class Trail : public Renderer {
public:
    Trail();
    Trail(const Trail& other);
    ~Trail() override;

    float time = 0.5f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    std::size_t PointCount() const { return points_.size(); }

    void Advance(float dt) override;
    Bounds WorldBounds() const override;
    void Collect(RenderCollector& out) override;

protected:
    void OnEnabledInHierarchy() override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::vector<Point> points_; // oldest first
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
