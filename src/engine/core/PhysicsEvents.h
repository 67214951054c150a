#pragma once

// The physics module defines these; behaviours only receive them by reference.
namespace engine {
class Collider;
class Collision;
} // namespace engine
