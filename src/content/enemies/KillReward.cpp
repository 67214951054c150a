#include "content/enemies/KillReward.h"

#include "content/feel/Feedback.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/forging/Enemy.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

namespace content {

void KillReward::OnCollisionEnter(engine::Collision& collision) {
    auto* enemy = GetComponent<Enemy>();
    // The enemy's own test: the sword kills the living, except the throw target.
    if (!enemy || !enemy->IsAlive || enemy->ThrowEnemy || !A::IsPlaying()) return;
    engine::SceneObject* other = collision.GetSceneObject();
    if (!other || !other->CompareTag("Sword")) return;
    GameController::Score += 1;
    GameController::Kills += 1;
    A::CC().HudScore(GameController::Score);
    A::CC().HudKills(GameController::Kills);
    // The player's leaderboard row shows the run's score as the head-up display does.
    if (Player* p = A::Player(); p && p->data) p->data->score = GameController::Score;
    if (Player* p = A::Player()) p->Slash();
    content::Feedback::Kill(GetTransform().Position());
}

} // namespace content
