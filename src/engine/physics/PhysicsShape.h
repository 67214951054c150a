#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A collider's shape at world size, as handed to the physics world.
struct PhysicsShape {
    enum class Type { Box, Sphere, Capsule };
    Type type = Type::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    float radius = 0.5f;
    float height = 2.0f; // capsule: total length, caps included
    int axis = 1;        // capsule: 0 x, 1 y, 2 z
};

} // namespace engine
