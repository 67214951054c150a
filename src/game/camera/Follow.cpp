/*
 * Moves its object in Update; while followTf is unset the object stays put.
 */
#include "game/camera/Follow.h"

void Follow::Update() {
    if (followTf) tf().SetPosition(followTf->Position());
}
