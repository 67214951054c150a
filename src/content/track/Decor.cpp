/*
 * Switches off the colliders found under its object on the first Update, then disables itself so
 * the search runs once.
 */
#include "content/track/Decor.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace content {

void Decor::Update() {
    for (engine::Collider* c : GetSceneObject().GetComponentsInChildren<engine::Collider>())
        c->SetEnabled(false);
    SetEnabled(false);
}

} // namespace content
