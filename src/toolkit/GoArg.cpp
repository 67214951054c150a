/*
 * Yields the held object, throwing when it is null or not alive.
 */
#include "toolkit/GoArg.h"

#include <stdexcept>

engine::SceneObject& GoArg::Go() const {
    if (!go_ || !go_->IsAlive()) throw std::invalid_argument("scene-object operation on an empty object");
    return *go_;
}
