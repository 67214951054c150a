/*
 * Picks which primitive gets built, held as a 32-bit integer.
 */
#pragma once

#include <cstdint>

enum class PrimitiveShapeType : std::int32_t {
    Box = 0,
    Cone = 1,
    Cylinder = 2,
    UvSphere = 3,
    IcoSphere = 4,
    Torus = 5
};
