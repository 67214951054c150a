#pragma once

#include <cstdint>

// How Crt's random spawns orient a new object.
enum class RotType : std::int32_t {
    Def = 0, // the template's own rotation
    Rnd = 1, // a random turn about the vertical axis
    Rot = 2, // the rotation the caller passes
};
