#pragma once

#include "game/core/MB.h"

// Turns its object to the main camera's world rotation every frame, so it faces the view.
class CamRot : public MB {
public:
    void Update() override;
};
