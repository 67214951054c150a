/*
 * Turns the object a little each frame, scaled by the frame time; the default values give 450
 * degrees per second about y.
 */
#include "game/forging/Obstacle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Obstacle::Update() {
    GetTransform().Rotate(rotation * speed * engine::Time::DeltaTime());
}
