/*
 * Turns game events and physics contacts into orders for the player's movement, stack, animation
 * and sword. Play start gives control and full speed, and game over stops the run and the spin.
 * Leaving a "Spin" zone sets the flag that lets Update turn the character faster and faster;
 * leaving a "Throw" zone takes control away and starts an automatic walk whose callback throws the
 * sword and ends the spin.
 */
#include "game/player/Player.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/audio/Sfx.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/forging/Enemy.h"
#include "game/forging/Sword.h"
#include "game/player/AnimationController.h"
#include "game/player/Inventory.h"
#include "game/player/Movement.h"

void Player::Start() {
    movement = GetComponent<::Movement>();
    // Borrowed from the movement component, so that reference must be set before this runs.
    if (movement) animationController = movement->animationController;
    GameController& gc = A::GC();
    // Remembered so that OnDestroy removes the handlers from the same controller. They capture
    // this, so they must not outlast the player.
    subscribed_ = &gc;
    playToken_ = gc.OnGamePlay.Add([this](engine::Object* s, const EventArgs& e) { OnGamePlay(s, e); });
    overToken_ = gc.OnGameOver.Add([this](engine::Object* s, const EventArgs& e) { OnGameOver(s, e); });
}

void Player::OnDestroy() {
    if (!subscribed_) return;
    subscribed_->OnGamePlay.Remove(playToken_);
    subscribed_->OnGameOver.Remove(overToken_);
}

void Player::OnGamePlay(engine::Object*, const EventArgs&) {
    if (!movement) return;
    movement->ControlAble = true;
    movement->SetSpeed(1);
}

void Player::OnGameOver(engine::Object*, const EventArgs&) {
    Spin = false;
    Sfx::StopSpin();
    if (animationController) animationController->Spin(false);
    if (movement) movement->SetSpeed(0);
}

void Player::Update() {
    if (!Spin) return;
    // Degrees per frame: the turning rate follows the frame rate.
    tf().Rotate(engine::Vector3(0, spinSpeed, 0));
    // The first step comes after the initial 0.2 seconds, later ones after 0.3.
    waitTime -= DT();
    if (waitTime < 0) {
        waitTime = kSpinStepTime;
        // In the first step spinSpeed goes from 12 to 12.9, movement gets the old percent of 1,
        // and the sound gets the raised 1.05.
        spinSpeed += kSpinSpeedStep;
        if (movement) movement->SetSpeed(speedPercent);
        speedPercent += kSpinPercentStep;
        Sfx::SetSpinSpeed(speedPercent);
    }
}

void Player::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& obj = other.GetSceneObject();
    if (!obj.CompareTag("iron") || !Inventory) return;
    // AddInventory ignores a piece already carried, so the size tells whether the pick-up sound is
    // due.
    const size_t before = Inventory->Objects.size();
    Inventory->AddInventory(&obj);
    if (Inventory->Objects.size() > before) Sfx::Play(Cue::IronPickUp);
}

void Player::OnCollisionEnter(engine::Collision& collision) {
    engine::SceneObject* obj = collision.GetSceneObject();
    if (!obj || !obj->CompareTag("Obstacle") || !Inventory) return;
    const size_t before = Inventory->Objects.size();
    // The refresh waits until the drops are done, so the remaining pieces start one slide each.
    // With fewer than five carried, the surplus calls find an empty stack and remove nothing.
    for (int i = 0; i < kObstacleDrop; ++i) Inventory->RemoveFirst(false);
    Inventory->RefreshInventoryPositions();
    if (Inventory->Objects.size() < before) Sfx::Play(Cue::IronKnockedOff);
}

void Player::OnTriggerExit(engine::Collider& other) {
    const std::string& name = other.GetSceneObject().Name();
    if (name == "Spin") {
        if (animationController) animationController->Spin(true);
        Spin = true;
        Sfx::StartSpin();
    } else if (name == "Throw") {
        OnThrowZoneLeft(other);
    }
}

void Player::OnThrowZoneLeft(engine::Collider& zone) {
    zone.SetEnabled(false); // fires once
    engine::SceneObject* parent = zone.GetSceneObject().Parent();
    // The enemy is expected on the zone's parent. Without one the walk still takes place, but no
    // sword is thrown.
    engine::Ref<::Enemy> enemy = parent ? parent->GetComponent<::Enemy>() : nullptr;
    if (enemy) enemy->ThrowEnemy = true;
    if (animationController) {
        animationController->Spin(false);
        animationController->Throw();
    }
    if (!movement) return;
    // Movement follows automatic targets only while control is off.
    movement->ControlAble = false;
    const engine::Vector3 end = zone.GetTransform().Position() + engine::Vector3(0, 0, kThrowWalk);
    // The walk takes many frames, during which the player or the enemy may go away, so the
    // callback holds references it can test.
    engine::Ref<Player> self(this);
    // This form slides without turning. The facing form would call LookAt each frame and work
    // against the spin, which goes on until arrival.
    movement->GoToPosition(end, true, 1, [self, enemy] {
        if (!self) return;
        if (self->grabbingSword && enemy) self->grabbingSword->ThrowTo(enemy.Get());
        self->Spin = false;
        Sfx::StopSpin();
        // Done after Spin is cleared, so Update does not turn the character away again.
        if (enemy) self->tf().LookAt(enemy->GetTransform());
    });
}

// The first slash uses its own animation; once comboCount is above 0, the combo plays instead.
void Player::Slash() {
    if (animationController) {
        if (comboCount == 0)
            animationController->Slash();
        else
            animationController->Combo();
    }
    ++comboCount;
    ComboTime = 0.5f;
}

void Player::GrabAnimation() {
    if (animationController) animationController->Grab();
}

void Player::GrabSword(::Sword* swordScript) {
    // The negative duration selects BeAtHand without a time.
    TakeSword(swordScript, -1);
}

void Player::GrabSword(::Sword* swordScript, float duration) {
    TakeSword(swordScript, duration);
}

void Player::TakeSword(::Sword* swordScript, float duration) {
    if (!swordScript) return;
    grabbingSword = swordScript;
    swordScript->Owner = this;
    // Parented before BeAtHand is called; without a hand the sword keeps its present parent.
    if (hand) swordScript->GetTransform().SetParent(&hand->GetTransform());
    if (uurgewch) uurgewch->SetActive(false);
    if (duration < 0)
        swordScript->BeAtHand();
    else
        swordScript->BeAtHand(duration);
}

// Lets go of whichever sword is held, whatever the argument; the sword object itself is not
// touched.
void Player::SwordNull(::Sword*) {
    grabbingSword = {};
}
