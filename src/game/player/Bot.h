#pragma once

#include "game/player/Character.h"

// A computer-controlled runner; joins the bot spawner at start-up.
class Bot : public Character {
public:
    void Start() override;
};
