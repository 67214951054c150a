#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace content {

// A number or word that pops up in the world, facing the camera: it grows past its size and
// settles (a pop), rises and fades, then goes. "+1" over a kill, a red "-1" at the sword, the
// "x k" over the finish segment, "SWORD BROKEN". Only a text and this script: no physics and no
// draw from the game's random stream, so the game plays the same with or without it.
class Pop : public engine::Behaviour {
public:
    enum class Style { Gain, Loss, Multiplier, Alarm };

    // A new pop at world position pos.
    static Pop* Text(const engine::Vector3& pos, const std::string& text, Style style);
    // Makes the text on `obj` pop and rise in `style` when it is made; the game's score
    // template ("Main/AddScore") carries one, so the kill's "+1" floats.
    static Pop* Dress(engine::SceneObject& obj, Style style);

    engine::Color color = engine::Color::White();
    float size = 1;    // settled line height, world units
    float rise = 1.5f; // units per second
    float life = 0.9f; // seconds
    float age = 0;

    void Update() override;
};

} // namespace content
