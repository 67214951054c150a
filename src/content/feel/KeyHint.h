#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Shows its object's text (the pause screen's "or press Escape") only once a keyboard was
// used in this launch, or in developer mode: on a phone there is no Escape to press.
class KeyHint : public engine::Behaviour {
public:
    static inline bool KeyboardSeen = false;

    void Update() override;
};

} // namespace content
