#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Gradient.h"

namespace engine {
class Collider;
}

// The numbered, colour-graded finish. Every child is one segment: its child 0 has a mesh renderer
// (the coloured plate), its child 1 a 3D text. At start-up segment i of n shows and is named i + 1
// and takes gradient(i / n). Entering it does nothing here: enemies react to the tag "Finish".
class Finish : public engine::Behaviour {
public:
    engine::Gradient gradient;

    void Start() override;
    void OnTriggerEnter(engine::Collider&) override {}
};
