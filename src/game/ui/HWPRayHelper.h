#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

class HWP;

// Reveals the dynamic marker of whatever object it looks at, within DistanceCheck.
class HWPRayHelper : public MB {
public:
    float DistanceCheck = 50;
    engine::Ref<HWP> cacheHud;

    void Update() override;
};
