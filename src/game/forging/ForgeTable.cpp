/*
 * Drives one forging run from trigger events, with the timed steps spread over routines and a
 * delayed call. Entry looks up the player's parts, starts the walk to ComePos, creates the sword
 * and lights the fire. The stay handler then feeds pieces one at a time to swallow routines, each
 * of which lengthens createdSword when its flight ends. Arrival runs on its own clock: it stops
 * the slide and schedules the hand-over, so segments can still be added once the player holds the
 * sword.
 */
#include "game/forging/ForgeTable.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/Sfx.h"
#include "game/forging/Sword.h"
#include "game/player/Inventory.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"

using engine::Vector3;

ForgeTable::ForgeTable() {
    // Invoke looks Grab up by this string, so it must stay the same as the one used in Arrive.
    RegisterMethod("Grab", &ForgeTable::Grab);
}

void ForgeTable::Start() {
    if (ulaanRendered) ulaanRendered->GetMaterial()->SetColor(kCold);
}

void ForgeTable::Update() {
    if (!working || !lantuu) return;
    // Time x 10 bounces between 0 and 1 with a period of 0.2 s, so the hammer goes from 0.25 to
    // 0.75 and back five times a second.
    const float k = engine::Scalar::PingPong(engine::Time::Now() * kHammerRate, 1);
    lantuu->SetLocalPosition(Vector3(0, engine::Scalar::Lerp(kHammerLow, kHammerHigh, k), 0));
}

void ForgeTable::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& obj = other.GetSceneObject();
    if (!obj.CompareTag("Player")) return;
    ::Player* served = obj.GetComponentInParent<::Player>();
    movement = obj.GetComponentInParent<::Movement>();
    if (movement) {
        movement->SetControlAble(false);
        // The callback runs later and tests this reference first, so an arrival after the table is
        // gone does nothing.
        engine::Ref<ForgeTable> self(this);
        movement->GoToPosition(ComePos.Get(), kArriveDistance, 1, [self] {
            if (self) self->Arrive();
        });
    }
    player = served;
    inventory = served ? served->Inventory.Get() : nullptr;
    engine::SceneObject* sword = instantiateSword();
    createdSword = sword ? sword->GetComponent<::Sword>() : nullptr;
    if (sword && ComePos) Goto(&sword->GetTransform(), ComePos->Position() + kSwordBeyondSpot);
    Work(true);
}

void ForgeTable::Arrive() {
    // The slide lasts 1 s but the grab comes 0.3 s after the arrival. A slide still running would
    // go on writing the sword's world position and pull it out of the hand.
    StopRoutine(SwordGoingCor);
    if (player) player->GrabAnimation();
    Invoke("Grab", kGrabDelay);
    Move();
}

void ForgeTable::OnTriggerStay(engine::Collider& other) {
    if (Forged) return;
    WaitTime -= engine::Time::FixedDeltaTime(); // every collider in the zone counts down
    // WaitTime starts at 0, so the first step with a loaded player already swallows a piece.
    if (!other.GetSceneObject().CompareTag("Player") || WaitTime >= 0 || !inventory || !inventory->HasItem())
        return;
    engine::SceneObject* item = inventory->GetLastItem();
    if (!item) return;
    // With its collider off, the flying piece sends no stay events of its own, which would shorten
    // WaitTime.
    if (engine::Collider* collider = item->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // Asked after GetLastItem, so it tells whether the piece just taken was the last. Three pieces
    // thus give two ordinary segments and then the tip.
    const bool empty = !inventory->HasItem();
    SwallowMaterial(&item->GetTransform(), empty);
    WaitTime = kSwallowInterval;
    if (empty) ForgeItem();
}

void ForgeTable::Work(bool value) {
    working = value;
    if (fire) {
        if (value)
            fire->Play();
        else
            fire->Stop();
    }
    if (ulaanRendered) ulaanRendered->GetMaterial()->SetColor(value ? kHot : kCold);
}

engine::SceneObject* ForgeTable::instantiateSword() {
    if (!Sword || !SwordInsPos) return nullptr;
    return engine::Instantiate(Sword.Get(), SwordInsPos->Position(),
                               engine::Quaternion::Euler(kSwordRotation));
}

void ForgeTable::Goto(engine::Transform* item, const Vector3& pos) {
    // The handle is kept so that Arrive can stop this slide.
    SwordGoingCor = StartRoutine(SlideRoutine(item, pos));
}

engine::Routine ForgeTable::SlideRoutine(engine::Ref<engine::Transform> item, Vector3 pos) {
    if (!item) co_return;
    const Vector3 start = item->Position();
    float elapsed = 0;
    while (elapsed < kSlideTime) {
        elapsed += engine::Time::DeltaTime();
        // The item can be destroyed between two frames, so it is tested again after each wait.
        if (!item) co_return;
        item->SetPosition(Vector3::Lerp(start, pos, elapsed / kSlideTime));
        co_await engine::NextFrame{};
    }
}

void ForgeTable::SwallowMaterial(engine::Transform* item, bool lastItem) {
    Sfx::Play(Cue::Hammer);
    StartRoutine(SwallowRoutine(item, lastItem));
}

engine::Routine ForgeTable::SwallowRoutine(engine::Ref<engine::Transform> item, bool lastItem) {
    const Vector3 start = item ? item->Position() : Vector3::Zero();
    float elapsed = 0;
    while (elapsed < kSwallowTime) {
        elapsed += engine::Time::DeltaTime();
        // The target is read again each frame, so the piece follows SwordPos if that moves.
        // Without a piece or a SwordPos the timer still runs out and the segment is still added.
        if (item && SwordPos)
            item->SetPosition(Vector3::Lerp(start, SwordPos->Position(), elapsed / kSwallowTime));
        co_await engine::NextFrame{};
    }
    // The segment arrives in the frame after the piece reached the table.
    if (createdSword) {
        if (lastItem)
            createdSword->AddLastBlade();
        else
            createdSword->AddOneBlade();
        Sfx::Play(Cue::NewSegment);
    }
    if (item) engine::Object::Destroy(&item->GetSceneObject());
}

void ForgeTable::ForgeItem() {
    // Reached when the last piece sets off, not when it lands: its routine is still running and
    // adds the tip about kSwallowTime later.
    Forged = true;
    Work(false);
    if (engine::Collider* zone = GetSceneObject().GetComponent<engine::Collider>()) zone->SetEnabled(false);
}

void ForgeTable::Move() {
    if (!movement) return;
    movement->SetSpeed(1);
    movement->SetControlAble(true);
}

void ForgeTable::Grab() {
    if (player && createdSword) player->GrabSword(createdSword.Get(), kGrabTime);
}
