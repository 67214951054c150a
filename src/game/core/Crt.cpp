/*
 * Spawns a coloured effect that removes itself, and returns without effect when the template
 * cannot be loaded or instantiated.
 */
#include "game/core/Crt.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Templates.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "toolkit/ExtensionEntity.h"

namespace Crt {

void Effect(const engine::Vector3& pos, const engine::Color& col) {
    engine::SceneObject* pf = engine::Templates::Load("Main/Effect");
    if (!pf) return; // Load has logged the missing template
    engine::SceneObject* o =
        engine::Instantiate(pf, pos, engine::Quaternion::Identity(), &A::GC().GetTransform());
    if (!o) return;
    // The instance o, not the template pf, is coloured and destroyed.
    ExtensionEntity::RenMatCol(o, col);
    engine::Object::Destroy(o, 1.0f);
}

} // namespace Crt
