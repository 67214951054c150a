#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/MB.h"

// Copies the world position of followTf every frame (floating name labels).
class Follow : public MB {
public:
    engine::Ref<engine::Transform> followTf;

    void Update() override;
};
