#pragma once

#include "engine/math/Vector3.h"
#include "game/core/MB.h"

// Trackpad steering on the ground plane: a drag moves a target point (screen right = world +x,
// screen up = world +z) and the object heads for it, at full speed from disTh units away.
class PlayerCollectCubesController : public MB {
public:
    float speed = 10;
    float posScl = 0.02f; // world units per pixel of drag
    float disTh = 10;     // distance at which full speed is reached
    bool isPlaying = false;
    float dis = 0;          // distance to the target
    engine::Vector3 staPos; // the object's position at the press
    engine::Vector3 pos;    // the target point

    void Start() override;
    void Update() override;
};
