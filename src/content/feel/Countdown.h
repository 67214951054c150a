#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace content {

// The level's countdown: about 1.5 times what a clean run of the level takes, so it matters
// to a run that dawdles and never to one that plays; and its look on the head-up display,
// small and quiet until its last kWarnTime seconds, then large, red and beating.
class Countdown : public engine::Behaviour {
public:
    static constexpr float kRunSpeed = 12; // units per second at 60 frames per second
    static constexpr float kSlack = 1.5f;  // countdown ÷ clean run
    static constexpr float kWarnTime = 10; // seconds

    // Seconds for `level`: its recipe's own figure, or kSlack times its clean run (full speed
    // all the way, the forge included), rounded up to a whole second.
    static float For(int level);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> plate;

    void Update() override;

private:
    bool warned_ = true; // so the first playing frame sets the quiet look
    float t_ = 0;
};

} // namespace content
