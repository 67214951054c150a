#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBody.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// Base of the game's behaviour scripts: one-word shortcuts to the game state, the primary
// pointer, the frame time and the script's own object, transform and rigid body.
class MB : public engine::Behaviour {
public:
    // Scratch pointer position for drag-steered scripts; MB itself never writes it.
    engine::Vector3 mp;

    bool IsStarting() const;
    bool IsPlaying() const;
    bool IsPause() const;
    bool IsLevelCompleted() const;
    bool IsGameOver() const;
    bool IsSettings() const;
    bool IsShifting() const;

    bool IsClick() const;       // primary pointer held this frame
    bool IsDown() const;        // went down this frame
    bool IsUp() const;          // went up this frame
    engine::Vector3 MP() const; // pointer position in pixels, z = 0
    float DT() const;           // scaled frame time

    engine::SceneObject& go() const;
    engine::Transform& tf() const;
    // The object's rigid body, cached while it lives; looked up again whenever the cache is
    // empty, so it may return null (an object without one is asked every time).
    engine::RigidBody* rb();

protected:
    engine::Ref<engine::RigidBody> _rb; // cache behind rb()
};
