#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
class Text;
class Transform;
} // namespace engine
class Player;

namespace content {

// The iron on the road bobs and turns (its "Ingot" child, never the trigger), so it reads as a
// pick-up; taken pieces stop. And the head-up display's iron count, set when the stack changes.
class IronShine : public engine::Behaviour {
public:
    static constexpr float kBob = 0.18f;  // units up and down
    static constexpr float kRate = 3.5f;  // radians per second
    static constexpr float kTurn = 90.0f; // degrees per second
    static constexpr float kLift = 0.25f; // the bob's middle above the road

    engine::Ref<Player> player; // the scene's player when unset
    engine::Ref<engine::Text> count;

    // The ingot's local height at time t for a piece at z (pieces along the road out of phase).
    static float Height(float t, float z);

    void Update() override;

private:
    void Gather();

    struct Piece {
        engine::Ref<engine::Transform> root, ingot;
        engine::Ref<engine::SceneObject> glow;
        engine::Transform* parent; // where it lies; another parent means it was taken
    };
    std::vector<Piece> pieces_;
    bool gathered_ = false, gatheredPlaying_ = false;
    int shown_ = -1;
};

} // namespace content
