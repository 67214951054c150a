/*
 * Turns a sword segment into a loose body. AddForce takes it off its parent before the push, so
 * the sword's further movement no longer carries it along.
 */
#include "game/forging/SwordEdge.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

void SwordEdge::AddForce(const engine::Vector3& direction) {
    GetTransform().SetParent(nullptr, true);
    engine::RigidBody* body = GetSceneObject().GetComponent<engine::RigidBody>();
    // A segment that already has a body keeps using that one.
    if (!body) body = GetSceneObject().AddComponent<engine::RigidBody>();
    body->AddForce(direction * kCutForce);
    ActivateTrail();
}

void SwordEdge::ActivateTrail() {
    if (trail) trail->SetActive(true);
}

void SwordEdge::DestroyRb() {
    engine::Object::Destroy(GetSceneObject().GetComponent<engine::RigidBody>());
}
