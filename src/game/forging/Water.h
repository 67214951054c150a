#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

// Scrolls the main texture of its renderer's own material every physics step, whatever the game
// state. The offsets grow without bound: the texture is expected to repeat.
class Water : public engine::Behaviour {
public:
    static constexpr float SpeedX = 0.015f; // u offset per second, added
    static constexpr float SpeedY = 0.01f;  // v offset per second, subtracted
    float CurrX = 0;
    float CurrY = 0;

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Renderer> _renderer;
};
