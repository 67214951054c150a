/*
 * Casts a ray ahead on each update and shows the dynamic marker it hits, remembering it for hiding
 * later.
 */
#include "game/ui/HWPRayHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "game/ui/HWP.h"

void HWPRayHelper::Update() {
    const engine::Vector3 from = tf().Position(), dir = tf().Forward();
    engine::DebugLines::DrawRay(from, dir * DistanceCheck, engine::Color(0, 1, 0, 1));
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, dir, hit, DistanceCheck)) {
        HWP* hwp = hit.collider ? hit.collider->GetSceneObject().GetComponent<HWP>() : nullptr;
        if (hwp && hwp->info->ShowDynamically) {
            cacheHud = hwp;
            hwp->Show();
        }
    } else if (cacheHud) {
        // Reached only when the ray hits nothing; a hit on another object leaves the remembered
        // marker as it is.
        cacheHud->Hide();
        cacheHud = nullptr;
    }
}
