#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {
class Renderer;
} // namespace engine

namespace content {

// Keeps a held sword's blade out of the walls it touches: every frame, after the hand pose is
// written, the segments whose outer end lies past the first wall along the blade (or the whole
// blade, when a wall stands between the holder and the hilt) are not drawn. Only drawing changes:
// the colliders stay, so what the blade cuts is as before. Walls are static solids; bodies
// (enemies, obstacles) are not walls.
class BladeClip : public engine::Behaviour {
public:
    void LateUpdate() override;
    void OnDisable() override;

    // How far from the hilt the blade may be drawn this frame (infinite when nothing is in the way).
    float Reach() const { return reach_; }

private:
    // Distance along the ray to the first static solid of the layers in `mask` within `length`,
    // or `length`.
    static float FirstWall(const engine::Vector3& from, const engine::Vector3& dir, float length,
                           std::uint32_t mask);
    void ShowAll();

    std::vector<engine::Ref<engine::Renderer>> hidden_;
    float reach_ = 0;
};

} // namespace content
