#pragma once

#include "game/core/MB.h"

// Start-up scene: initialises analytics, waits at most SecondsToWait of scaled time for the
// remote configuration, reads the A/B test variable and loads "Main".
class Initializer : public MB {
public:
    static constexpr float SecondsToWait = 2.0f;
    float timer = 0;

    void Start() override;
    void Update() override;
};
