/*
 * Holds a scene's root objects in an ordered, owning list and hands ownership over as roots join
 * or leave.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, bool runs) : name_(std::move(name)), runs_(runs) {}

Scene::~Scene() = default;

void Scene::AdoptRoot(std::unique_ptr<SceneObject> obj, std::size_t index) {
    Transform::SetSceneRecursive(*obj, this);
    // Clamping makes any larger index an append.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(obj));
}

// Null if obj is no root here; otherwise the caller owns it.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(const SceneObject& obj) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &obj) {
            auto out = std::move(*it);
            roots_.erase(it);
            return out;
        }
    }
    return nullptr;
}

} // namespace engine
