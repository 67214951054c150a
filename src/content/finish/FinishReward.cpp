#include "content/finish/FinishReward.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

namespace content {

void FinishReward::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& segment = other.GetSceneObject();
    if (landed_ || !segment.CompareTag("Finish") || !A::IsPlaying()) return;
    landed_ = true;
    int k = segment.GetTransform().SiblingIndex() + 1;
    LastSegment = k;
    GameController::Score += 2.0f * static_cast<float>(k);
    A::CC().HudScore(GameController::Score);
    // The player's leaderboard row shows the run's score as the head-up display does.
    if (Player* p = A::Player(); p && p->data) p->data->score = GameController::Score;
}

} // namespace content
