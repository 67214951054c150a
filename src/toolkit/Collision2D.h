#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// A contact report of the flat (2D) kind. The engine simulates in 3D only, so nothing raises
// these by itself; code that reports a 2D-style contact fills one in, and the scene-object
// operations then act on the other side's object just as for a 3D collision.
struct Collision2D {
    engine::Ref<engine::SceneObject> other; // the other body's object

    engine::SceneObject* GetSceneObject() const noexcept { return other.Get(); }
};
