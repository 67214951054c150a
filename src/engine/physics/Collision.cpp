#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Collision::GetTransform() const noexcept {
    SceneObject* o = object_.Get();
    return o ? &o->GetTransform() : nullptr;
}

} // namespace engine
