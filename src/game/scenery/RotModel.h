#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "game/core/MB.h"
#include "toolkit/Tf.h"

#include <memory>
#include <vector>

// Gives its object a surface of revolution about the y axis from a 2D profile
// (x = distance from the axis, y = height), rebuilt when UpdateMesh is called.
class RotModel : public MB {
public:
    bool isFill = true;  // close both ends on the axis
    bool isDisUv = true; // v along the profile's length instead of per point
    int n = 8;           // segments around the axis
    std::vector<engine::Vector2> points{{-0.5f, -0.5f}, {-0.5f, 0.5f}};
    Tf t;
    std::shared_ptr<engine::Mesh> mesh; // none until first built

    RotModel() = default;
    // A copy builds a mesh of its own instead of writing into the original's.
    RotModel(const RotModel& other);

    void UpdateMesh();
};
