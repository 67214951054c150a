#include "content/finish/FinishReward.h"

#include "content/feel/Pop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/A.h"
#include "game/core/Data.h"
#include "game/core/ExtensionData.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

#include <cmath>
#include <string>

namespace content {

void FinishReward::Awake() {
    LastSegment = 0;
    Rested = false;
    Landed = false;
}

int FinishReward::SegmentAt(const engine::Transform& finish, float z) {
    const int n = static_cast<int>(finish.ChildCount());
    if (n <= 0) return 0;
    const float z0 = finish.GetChild(0)->Position().z;
    const float step = n > 1 ? finish.GetChild(1)->Position().z - z0 : 3.0f;
    if (step <= 0) return 1;
    // Segment i is centred on z0 + i·step and reaches half a step either side.
    const int i = static_cast<int>(std::floor((z - z0) / step + 0.5f));
    return i < 0 ? 1 : (i >= n ? n : i + 1);
}

void FinishReward::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& segment = other.GetSceneObject();
    if (rested_ || !segment.CompareTag("Finish")) return;
    const int k = segment.GetTransform().SiblingIndex() + 1;
    if (k > touched_) touched_ = k;
    if (landed_ || !A::IsPlaying()) return;
    landed_ = true;
    Landed = true;
    finish_ = engine::Ref<engine::Transform>(segment.GetTransform().Parent());
    // The finish grips: the boss comes to rest a segment or two from where it landed, so the
    // sword's length still decides the bonus rather than the slide to the end wall.
    if (auto* body = GetComponent<engine::RigidBody>()) body->SetDrag(kGrip);
}

void FinishReward::Update() {
    if (!landed_ || rested_) return;
    const float dt = engine::Time::DeltaTime();
    since_ += dt;
    const engine::RigidBody* body = GetComponent<engine::RigidBody>();
    const float speed = body ? body->Velocity().Magnitude() : 0.0f;
    still_ = speed < kRestSpeed ? still_ + dt : 0.0f;
    if (still_ >= kRestTime || since_ >= kRestCap) Rest();
}

void FinishReward::Rest() {
    rested_ = true;
    // Where it lies; a boss that slid back over a segment it had passed keeps the farthest
    // one still under it.
    int k = finish_ ? SegmentAt(*finish_, GetTransform().Position().z) : touched_;
    if (k <= 0) k = touched_;
    LastSegment = k;
    Rested = true;
    if (k <= 0) return;
    GameController::Score += 2.0f * static_cast<float>(k);
    A::CC().HudScore(GameController::Score);
    // The player's leaderboard row shows the run's score as the head-up display does.
    if (Player* p = A::Player(); p && p->data) p->data->score = GameController::Score;
    // The completion stored the score before the bonus: bring the stored values up to date.
    if (GameController::State == GameState::LevelCompleted) {
        ExtensionData::Set(Data::Score, GameController::Score);
        if (GameController::Best() < GameController::Score)
            ExtensionData::Set(Data::Best, GameController::Score);
    }
    if (finish_ && static_cast<std::size_t>(k) <= finish_->ChildCount())
        Pop::Text(finish_->GetChild(static_cast<std::size_t>(k - 1))->Position() +
                      engine::Vector3(0, 1.2f, 0),
                  "x" + std::to_string(k), Pop::Style::Multiplier);
}

} // namespace content
