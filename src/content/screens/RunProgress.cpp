#include "content/screens/RunProgress.h"

#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/ui/CanvasController.h"

#include <cmath>

namespace content {

void RunProgress::Update() {
    if (!runner || !A::IsPlaying() || endZ <= startZ) return;
    float p = engine::Scalar::Clamp01((runner->Position().z - startZ) / (endZ - startZ));
    // Redrawn in steps of half a percent, not every frame.
    if (std::abs(p - shown_) < 0.005f) return;
    shown_ = p;
    A::CC().HudLevelBar(GameController::Level, p, 0, "", 1);
}

} // namespace content
