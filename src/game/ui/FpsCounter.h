#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

class FormatTxt;

// Shows how many frames were drawn in about the last second of scaled time.
class FpsCounter : public MB {
public:
    engine::Ref<FormatTxt> fps;
    int n = 0;    // frames counted
    float dt = 0; // time counted

    void Update() override;
};
