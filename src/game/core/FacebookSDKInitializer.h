#pragma once

#include "game/core/MB.h"

// Initialises the social kit once per launch and reports app activations to it; while the
// kit's own interface covers the game, the game is frozen.
class FacebookSDKInitializer : public MB {
public:
    void Awake() override;
};
