#pragma once

#include "engine/core/SceneObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Object templates by resource path ("Main/Bot"). A template is built once, on first load, by
// its builder into the template store: a scene that never runs, so its behaviours get no
// callbacks and finding never sees it. Instantiate copies it into the game.
class Templates {
public:
    // Builds the template and returns its root; SceneObject::Create inside the builder puts
    // objects into the store. Registrations outlive engine instances.
    using Builder = std::function<SceneObject*()>;
    static void Register(std::string path, Builder builder);
    static bool IsRegistered(std::string_view path);

    // The template's root, built on first use. Unknown path: logs an error naming it, null.
    static SceneObject* Load(std::string_view path);
    // The first component T of the root (null, with an error, if there is none).
    template <class T> static T* Load(std::string_view path) {
        SceneObject* root = Load(path);
        if (!root) return nullptr;
        T* t = root->GetComponent<T>();
        if (!t) LogMissingComponent(path);
        return t;
    }
    // Every template whose path lies under `folder` ("Shop" -> "Shop/..."), by path.
    static std::vector<SceneObject*> LoadAll(std::string_view folder);

private:
    static void LogMissingComponent(std::string_view path);
};

} // namespace engine
