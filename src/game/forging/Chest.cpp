/*
 * Reports the level as completed from a physics contact, matching the touching object's name
 * exactly and ignoring contacts that carry no scene object.
 */
#include "game/forging/Chest.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "game/core/A.h"
#include "game/core/GameController.h"

void Chest::OnCollisionEnter(engine::Collision& collision) {
    const engine::SceneObject* other = collision.GetSceneObject();
    if (other && other->Name() == kCubeName) A::GC().LevelCompleted();
}
