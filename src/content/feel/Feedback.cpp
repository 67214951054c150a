/*
 * Turns changes in a run's counters into effects. Update compares this frame with the last through
 * watch_, forged_ and playing_, fires the effects, then lets Bumping and Shaking advance their
 * timers. Kill and Shake are static and reach the live instance through current_, which Start sets
 * and OnDestroy clears; without an instance, shakes and bumps are dropped.
 */
#include "content/feel/Feedback.h"

#include "content/art/Palette.h"
#include "content/feel/FailReason.h"
#include "content/feel/Pop.h"
#include "content/feel/TimeWarp.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/core/Crt.h"
#include "game/core/GameController.h"
#include "game/forging/ForgeTable.h"
#include "game/forging/Sword.h"
#include "game/player/Character.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Vector3;

void Feedback::Kill(const Vector3& pos) {
    Crt::Effect(pos + Vector3(0, 1.2f, 0), palette::Rgb(255, 213, 79));
    Shake(kKillShake);
    TimeWarp::HitStop();
    // The burst and the hit stop above need no instance; the counter's bump and the score pop-up
    // do.
    if (!current_) return;
    current_->bump_ = kBumpTime;
    if (Player* p = current_->player.Get()) p->AddScore(pos, 1, 0.8f);
}

void Feedback::Shake(float magnitude) {
    // Compares with what is left of the running shake, not its first strength. A 0.15 shake with
    // 0.125 s left is worth 0.075, so a new 0.1 replaces it; with 0.2 s left it is worth 0.12 and
    // the new one is ignored.
    if (!current_ || magnitude < current_->shake_ * (current_->shakeLeft_ / kShakeTime)) return;
    current_->shake_ = magnitude;
    current_->shakeLeft_ = kShakeTime;
}

engine::Vector3 Feedback::ShakeOffset() {
    return current_ ? current_->shakeOffset_ : Vector3::Zero();
}

void Feedback::Start() {
    current_ = this;
    // Looked up here, not at the build: the scene's objects are found only once it is active.
    if (!forge) forge = engine::Ref<ForgeTable>(engine::SceneManager::FindFirstOfType<ForgeTable>());
    if (Player* p = player.Get()) watch_.Reset(*p);
}

void Feedback::OnDestroy() {
    // Another instance may have started before this one is destroyed, and its registration must
    // survive.
    if (current_ == this) current_ = nullptr;
}

// Gives the last blade's position, or a point 1.5 above the player when no blade is held, so the
// "-1" for the final blade still has a place to appear.
Vector3 Feedback::SwordTip() const {
    const Player* p = player.Get();
    if (!p) return Vector3::Zero();
    if (p->grabbingSword && !p->grabbingSword->Blades.empty() && p->grabbingSword->Blades.back())
        return p->grabbingSword->Blades.back()->GetTransform().Position();
    return p->GetTransform().Position() + Vector3(0, 1.5f, 0);
}

void Feedback::Update() {
    const float dt = engine::Time::DeltaTime();
    Player* p = player.Get();
    if (p) {
        const ForgeTable* table = forge.Get();
        const StackWatch::Change change = watch_.Read(*p, table);
        const int blades = change.blades;
        if (change.picked) pop_ = kPopTime;
        if (change.hit && A::IsPlaying()) {
            Shake(kHitShake);
            Crt::Effect(p->GetTransform().Position() + Vector3(0, 1, 0), palette::Rgb(239, 83, 80));
        }
        // Each segment the table adds: sparks and a rising "+1" over the new blade.
        const Sword* made = table ? table->createdSword.Get() : nullptr;
        // Only until the runner takes the sword: a broken one (no blades held) is no forging.
        if (blades > 0) held_ = true;
        const int forged = made && blades == 0 && !held_ ? static_cast<int>(made->Blades.size()) : 0;
        // A count above forged_ means at least one blade, so back() is valid. Several blades added
        // within one frame share a single "+1".
        if (forged > forged_ && made && made->Blades.back()) {
            const Vector3 at = made->Blades.back()->GetTransform().Position();
            Crt::Effect(at, palette::Rgb(255, 167, 38));
            Pop::Text(at + Vector3(0, 1.0f, 0), "+1", Pop::Style::Gain);
        }
        forged_ = forged;
        if (change.bladeDelta != 0) {
            const Vector3 tip = SwordTip();
            if (change.bladeDelta > 0) {
                Crt::Effect(tip, palette::Rgb(255, 167, 38));
                Pop::Text(tip + Vector3(0, 0.6f, 0), "+1", Pop::Style::Gain);
            } else {
                Pop::Text(tip + Vector3(0, 0.4f, 0), "-1", Pop::Style::Loss);
                // If a hit has just started its 0.15 shake in this same frame, this weaker one is
                // ignored.
                Shake(kKillShake);
            }
        }
        // The run just ended with the sword gone: say so where it broke.
        const bool playing = GameController::State == GameState::Playing;
        // playing_ still holds last frame's state here, so this fires once, on the step from
        // Playing to GameOver; the assignment below has to stay after it.
        if (playing_ && GameController::State == GameState::GameOver &&
            FailReason::Current() == FailReason::Why::SwordBroken) {
            Pop::Text(p->GetTransform().Position() + Vector3(0, 2.6f, 0),
                      FailReason::Title(FailReason::Why::SwordBroken), Pop::Style::Alarm);
            Crt::Effect(p->GetTransform().Position() + Vector3(0, 1.4f, 0), palette::Rgb(189, 189, 189));
            Shake(kHitShake);
        }
        playing_ = playing;
        if (pop_ > 0 && p->Inventory) {
            // Clamping at zero makes the last step write a scale of exactly 1, so the stack does
            // not stay enlarged. With 0.06 s left the scale is 1.075.
            pop_ = std::max(0.0f, pop_ - dt);
            const float s = 1.0f + 0.15f * (pop_ / kPopTime);
            p->Inventory->GetTransform().SetLocalScale(Vector3(s, s, s));
        }
    }
    Bumping(dt);
    Shaking(dt);
}

void Feedback::Bumping(float dt) {
    if (bump_ <= 0) return;
    bump_ = std::max(0.0f, bump_ - dt);
    CanvasController& cc = A::CC();
    if (!cc.hudKills || !cc.hudKills->txt) return;
    // Half a sine wave: the scale starts near 1, peaks at 1.3 with 0.1 s left and is back at about
    // 1 when the time is up.
    const float s = 1.0f + 0.3f * std::sin(3.14159f * (1.0f - bump_ / kBumpTime));
    cc.hudKills->txt->GetTransform().SetLocalScale(Vector3(s, s, 1));
}

void Feedback::Shaking(float dt) {
    if (shakeLeft_ <= 0) return;
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    shakeT_ += dt;
    // A fixed wobble rather than random offsets: the game's random stream stays untouched.
    const float a = shake_ * (shakeLeft_ / kShakeTime);
    // Different rates keep x and y from moving in step along one line. On the last step a is 0, so
    // the offset ends at zero and stays there while the early return skips later frames.
    shakeOffset_ = Vector3(a * std::sin(shakeT_ * 97.0f), a * std::sin(shakeT_ * 131.0f + 1.3f), 0);
}

} // namespace content
