/*
 * Pays the finish bonus: landed_ is set at the first Finish segment touched during play, and while
 * it is set further segments add nothing.
 */
#include "content/FinishReward.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LeaderBoardData.h"

void FinishReward::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& segment = other.GetSceneObject();
    if (landed_ || !segment.CompareTag("Finish") || !A::IsPlaying()) return;
    landed_ = true;
    // Sibling indices start at 0, so the fourth segment gives k = 4 and adds 8.
    int k = segment.GetTransform().SiblingIndex() + 1;
    LastSegment = k;
    GameController::Score += 2.0f * static_cast<float>(k);
    A::CC().HudScore(GameController::Score);
    // The boards rank the player by the run's score.
    if (Player* p = A::Player(); p && p->data) p->data->score = GameController::Score;
}
