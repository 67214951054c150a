/*
 * Turns contacts and calls into an enemy's two ways out: a sword's touch runs Die, while Throw is
 * called for a target hit by a thrown sword. Both clear IsAlive, which together with ThrowEnemy
 * makes later sword contacts return early. The trigger handler checks neither flag, so a body
 * knocked away by Throw can still report its landing.
 */
#include "game/forging/Enemy.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/Sfx.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/forging/Sword.h"
#include "game/player/AnimationController.h"
#include "game/ui/LeaderBoardData.h"

using engine::Vector3;

void Enemy::OnCollisionEnter(engine::Collision& collision) {
    engine::SceneObject* other = collision.GetSceneObject();
    if (!other || !other->CompareTag("Sword") || !IsAlive || ThrowEnemy) return;
    const Vector3 s = other->GetTransform().Position();
    const Vector3 e = GetTransform().Position();
    // Points from above the sword root to the enemy root: sword (0, 1, 0) and enemy (0, 0, 2) give
    // (0, -2.8, 2). It is not normalised, so its length also scales the push on a cut segment.
    const Vector3 d = e - (s + Vector3(0, kSwordHeight, 0));
    engine::Ref<Sword> sword(other->GetComponent<Sword>());
    Sfx::Play(Cue::Kill);
    // Clears IsAlive before the kill is counted, so a further contact cannot count the same enemy
    // twice.
    Die(kDeathPush);
    if (sword) sword->IncreaseCount(d);
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetSceneObject().CompareTag("Finish")) return;
    if (animationController) animationController->Die();
    if (A::IsPlaying()) Sfx::Play(Cue::BossLanding); // the first landing only
    A::GC().LevelCompleted(LeaderBoardData::GetDatas());
}

void Enemy::Die(const Vector3& direction) {
    IsAlive = false;
    if (engine::Collider* collider = GetSceneObject().GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    if (animationController) {
        animationController->EnableRagdoll();
        animationController->DamageDirection(direction, 1);
    }
    engine::Object::Destroy(&GetSceneObject(), kCorpseTime);
}

void Enemy::Throw(const Vector3& direction, int swordCount) {
    IsAlive = false;
    if (animationController) animationController->Fly();
    const int spread = engine::Random::Range(0, kThrowSpread);
    // With direction (0, 0.5, 1), swordCount 4 and spread 20 the factor is 1000 + 400 + 20 = 1420,
    // a force of (0, 710, 1420).
    if (engine::RigidBody* body = GetSceneObject().GetComponent<engine::RigidBody>())
        body->AddForce(direction * kThrowForce +
                       direction * static_cast<float>(swordCount) * kForcePerSegment +
                       direction * static_cast<float>(spread));
    if (particle) particle->Play();
}
