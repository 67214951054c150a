/*
 * Goes through the dead enemies each frame and switches off a corpse's ragdoll once all its parts
 * pass OutOfSight, then clears the entry so it is not tested again.
 */
#include "content/enemies/CorpseFreeze.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/forging/Enemy.h"
#include "game/player/AnimationController.h"

namespace content {

bool CorpseFreeze::OutOfSight(const engine::Camera& camera, float runnerZ, const engine::Vector3& p) {
    if (p.z > runnerZ - kBehind || p.y > kLow) return false;
    const engine::Vector3 v = camera.WorldToViewportPoint(p);
    // A point level with the camera or behind it is unseen whatever its x and y; in front, x and y
    // from -0.2 to 1.2 still count as in view.
    return v.z <= 0 || v.x < -kMargin || v.x > 1 + kMargin || v.y < -kMargin || v.y > 1 + kMargin;
}

// After the camera has moved this frame, so the view tested is the one drawn.
void CorpseFreeze::LateUpdate() {
    if (!runner) return;
    const engine::Camera* camera = nullptr;
    const float runnerZ = runner->Position().z;
    for (engine::Ref<Enemy>& ref : enemies) {
        Enemy* e = ref.Get();
        if (!e || e->IsAlive || e->ThrowEnemy) continue;
        AnimationController* body = e->animationController.Get();
        if (!body) {
            ref = {};
            continue;
        }
        // Looked up at most once a frame, and only when there is a corpse to test.
        if (!camera && !(camera = engine::Camera::Main())) return;
        bool unseen = true;
        // One part still in sight ends the loop and keeps the whole corpse in physics; missing
        // parts are skipped.
        for (const engine::Ref<engine::Collider>& part : body->ragdollCollisers)
            if (part && !(unseen = OutOfSight(*camera, runnerZ, part->GetTransform().Position()))) break;
        if (!unseen) continue;
        body->DisableRagdoll();
        ref = {};
    }
}

} // namespace content
