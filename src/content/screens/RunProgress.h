#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace content {

// Our rule for the head-up display: the level bar shows how far the runner has come from the
// start towards the boss.
class RunProgress : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> runner;
    float startZ = 0;
    float endZ = 1;

    void Update() override;

private:
    float shown_ = -1;
};

} // namespace content
