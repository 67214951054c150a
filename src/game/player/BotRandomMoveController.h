#pragma once

#include "game/core/MB.h"

// Wanders on the ground plane: drives ahead at a fixed speed and, at random intervals, picks a
// random heading that it turns towards gradually. Stands still outside play.
class BotRandomMoveController : public MB {
public:
    float velocity = 10;  // units per second
    float rotSpeed = 5;   // turning rate factor per second
    float minTime = 1.5f; // shortest interval between heading changes
    float maxTime = 3;    // longest interval
    float curAngle = 0;   // current heading, degrees
    float angle = 0;      // target heading, degrees
    float t = 0;          // length of the current interval
    float dt = 0;         // time spent in it

    void Start() override;
    void Update() override;
};
