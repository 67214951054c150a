#pragma once

#include "game/core/MB.h"

// A floating joystick: the press point is its centre, the object heads from the centre towards
// the finger at a speed growing with their distance (full at `radius` pixels); the centre is
// dragged along when the finger goes further.
class PlayerHoleIoController : public MB {
public:
    float speed = 10;
    float radius = 100; // pixels
    bool isPlaying = false;
    float dis = 0; // finger distance from the centre, pixels

    void Start() override;
    void Update() override;
};
