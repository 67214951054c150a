#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace content {

struct Humanoid;

// An armoured enemy: every kill of it costs the sword a segment, not every second one. It sits
// before the enemy's script, so on the killing touch it moves the sword's kill count on by one
// whenever the enemy's own count would leave the blades alone.
class Armour : public engine::Behaviour {
public:
    void OnCollisionEnter(engine::Collision& collision) override;

    // Steel plates on the chest and head of `h`, and the rule on `enemy` (before its Enemy).
    static void Dress(engine::SceneObject& enemy, const Humanoid& h);
};

} // namespace content
