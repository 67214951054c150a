#include "content/feel/TimeWarp.h"

#include "content/finish/FinishReward.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraController.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/forging/Sword.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"

namespace content {

void TimeWarp::HitStop() {
    if (!current_ || !A::IsPlaying()) return;
    current_->stopped_ = true;
    current_->stopLeft_ = kHitStop;
}

float TimeWarp::ScaleFor(bool stopped, bool flying, float flown) {
    if (stopped) return 0.0f;
    if (!flying) return 1.0f;
    return flown < kStrikeTime ? kSlowMotion : kGlide;
}

bool TimeWarp::Flying() {
    return current_ && current_->flying_;
}

void TimeWarp::Start() {
    current_ = this;
}

void TimeWarp::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

void TimeWarp::Watch(float dt) {
    // The release: the camera turns from the runner to the sword in flight.
    const engine::Transform* followed = A::CM().followTf.Get();
    if (followed != followed_) {
        followed_ = followed;
        if (!flown_ && followed && followed->GetSceneObject().GetComponent<Sword>()) flying_ = flown_ = true;
    }
    if (!flying_) return;
    flyTime_ += dt;
    if (FinishReward::Landed || flyTime_ >= kSlowCap || GameController::State == GameState::GameOver)
        flying_ = false;
}

void TimeWarp::Hold() {
    if (!player) return;
    player->GetTransform().SetPositionAndRotation(heldAt_, heldTurn_);
    if (player->movement && player->movement->childModel)
        player->movement->childModel->SetLocalRotation(heldLean_);
}

void TimeWarp::Grab() {
    if (!player) return;
    heldAt_ = player->GetTransform().Position();
    heldTurn_ = player->GetTransform().Rotation();
    if (player->movement && player->movement->childModel)
        heldLean_ = player->movement->childModel->LocalRotation();
}

void TimeWarp::LateUpdate() {
    if (stopped_ && engine::Time::DeltaTime() == 0) Hold();
}

void TimeWarp::Update() {
    const GameState state = GameController::State;
    if (state == GameState::Pause || state == GameState::Settings) return;
    const float dt = engine::Time::DeltaTime();
    // Only frames that were frozen count towards the stop, so the kill's own frame does not.
    if (stopped_) {
        if (dt == 0) {
            stopLeft_ -= engine::Time::UnscaledDeltaTime();
            Hold();
        } else {
            Grab(); // the kill's own frame: where the runner stands until the stop ends
        }
        if (stopLeft_ <= 0) stopped_ = false;
    }
    Watch(dt);
    const float want = ScaleFor(stopped_, flying_, flyTime_);
    // A resume sets 1 behind our back: while playing, the scale is ours.
    if (want != applied_ || (state == GameState::Playing && engine::Time::TimeScale() != want)) {
        engine::Time::SetTimeScale(want);
        applied_ = want;
    }
}

} // namespace content
