#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/MB.h"

namespace content::demo {

// Keeps the demo's camera at a fixed offset behind and above its target, looking at it.
class DemoFollow : public MB {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0, 16, -15};

    void LateUpdate() override;
};

} // namespace content::demo
