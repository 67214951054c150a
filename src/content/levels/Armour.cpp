/*
 * Gives an enemy visible armour and makes a sword hit on it cost one more segment, by adjusting
 * the sword's slice count.
 */
#include "content/levels/Armour.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/characters/Humanoid.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "game/core/A.h"
#include "game/forging/Enemy.h"
#include "game/forging/Sword.h"

namespace content {

// An even count goes up by one, for example 4 to 5, and an odd one stays. Dead or thrown enemies,
// and hits outside play, leave it alone.
void Armour::OnCollisionEnter(engine::Collision& collision) {
    auto* enemy = GetComponent<Enemy>();
    if (!enemy || !enemy->IsAlive || enemy->ThrowEnemy || !A::IsPlaying()) return;
    engine::SceneObject* other = collision.GetSceneObject();
    if (!other || !other->CompareTag("Sword")) return;
    Sword* sword = other->GetComponent<Sword>();
    // The enemy's count then lands on an even number: one segment off.
    if (sword && sword->sliceCount % 2 == 0) ++sword->sliceCount;
}

void Armour::Dress(engine::SceneObject& enemy, const Humanoid& h) {
    using engine::Vector3;
    auto plate = art::Merged({art::Box(Vector3(0.62f, 0.5f, 0.12f), Vector3(0, 0.3f, 0.2f)),
                              art::Box(Vector3(0.62f, 0.5f, 0.12f), Vector3(0, 0.3f, -0.2f)),
                              art::Box(Vector3(0.8f, 0.14f, 0.5f), Vector3(0, 0.6f, 0))});
    // The plates hang on the spine to follow its movement, while the component goes on the enemy's
    // own object, where it looks up Enemy.
    art::Part(&h.spine->GetTransform(), "Armour", plate, art::Lit(palette::Steel));
    enemy.AddComponent<Armour>();
}

} // namespace content
