#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace content {

// The level-completed screen's breakdown, counted up line by line when the screen shows:
// the kills, the finish segment ×k with its bonus, the total, the best, the coins earned and
// the diamond of a flawless run.
class ResultBreakdown : public engine::Behaviour {
public:
    static constexpr float kLineDelay = 0.35f; // seconds between the lines
    static constexpr float kCountTime = 0.4f;  // seconds a number takes to count up

    engine::Ref<engine::Text> kills, finish, total, best, coins, diamond;

    // The lines' texts at `t` seconds after the screen showed (the final ones from
    // kLineDelay·4 + kCountTime on).
    struct Lines {
        std::string kills, finish, total, best, coins, diamond;
    };
    static Lines At(float t, int kills, int segment, float score, float best, int coins = 0,
                    int diamonds = 0);

    void OnEnable() override;
    void Update() override;

private:
    float t_ = 0;
    bool done_ = false;
};

} // namespace content
