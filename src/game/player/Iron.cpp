/*
 * Hands a piece over to physics: solid collider, simulated body, then no parent, with its world
 * pose kept.
 */
#include "game/player/Iron.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

void Iron::SetFree() {
    if (auto* c = GetComponent<engine::Collider>()) c->SetTrigger(false);
    if (auto* body = GetComponent<engine::RigidBody>()) body->SetKinematic(false);
    GetTransform().SetParent(nullptr, true);
}
