#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

// One blade segment of a sword. Its child 0 marks the far end, where the next segment attaches.
// A cut-off segment leaves the sword as a body of its own and shows its trail.
class SwordEdge : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> trail; // inactive until the segment flies off

    static constexpr float kCutForce = 300;

    // Detaches the segment (keeping its world pose), gives it a new rigid body, pushes it with
    // kCutForce x direction for one step and shows the trail.
    void AddForce(const engine::Vector3& direction);
    void ActivateTrail();
    void DestroyRb();
};
