#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

namespace engine {
class Text;
}

// Fades its text out over duration seconds and back in, over and over (a triangle wave of the
// alpha), starting opaque.
class BlinkText : public MB {
public:
    float duration = 1;
    engine::Ref<engine::Text> text; // the text of its own object, found at start-up
    bool isAlphaDown = true;
    float t = 0; // running phase

    void Start() override;
    void Update() override;
};
