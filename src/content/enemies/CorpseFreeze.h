#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

class Enemy;

namespace content {

// Freezes the ragdolls of dead enemies once the camera has left them behind. A corpse whose every
// part is behind the runner, low and outside the main camera's view can never be seen moving
// again (the camera only goes forward), so its parts leave physics in the pose they have, for the
// seconds until the corpse is removed. A corpse in view falls exactly as it did; the ones out of
// view stop costing the solver, which they otherwise did for most of their lying time.
class CorpseFreeze : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> runner;
    std::vector<engine::Ref<Enemy>> enemies; // frozen ones are cleared

    // Behind the runner by this much, below this height, and this far outside the view (in
    // viewport units) counts as out of sight.
    static constexpr float kBehind = 2;
    static constexpr float kLow = 3;
    static constexpr float kMargin = 0.2f;

    void LateUpdate() override;

    // Whether a point can no longer be seen: behind the runner's z, low, outside the view.
    static bool OutOfSight(const engine::Camera& camera, float runnerZ, const engine::Vector3& p);
};

} // namespace content
