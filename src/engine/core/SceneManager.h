#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Scenes by name, the active scene and the scene that survives loads.
// "Loaded scenes" are the active scene followed by the surviving scene; finding walks them in
// that order (roots in order, depth first, components in order) and never sees templates.
class SceneManager {
public:
    // Fills a fresh scene with objects (SceneObject::Create puts them into it). Registrations
    // outlive engine instances.
    using Builder = std::function<void(Scene&)>;
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Requests a load at the end of the current frame. Unknown name: logs an error, no effect.
    static void LoadScene(std::string_view name);
    // Loads at once (start-up, tests): unloads the active scene, builds the new one and runs
    // its Awake/OnEnable calls; its Start calls run in the next frame. False if unknown. Called
    // from a callback it defers: inside a frame to the frame's end, inside a scene build or
    // unload to the moment that work is done.
    static bool LoadSceneNow(std::string_view name);
    static bool IsLoadPending() noexcept;

    static Scene& ActiveScene();
    static Scene& SurvivingScene();
    // Moves a root object into the surviving scene. Marking a child logs a warning instead.
    static void SurviveLoads(SceneObject* obj);

    // Visits the scene objects active in the hierarchy of the loaded scenes, in scene order,
    // while fn returns true.
    static void VisitActiveObjects(const std::function<bool(SceneObject&)>& fn);

    // Components of type T on objects active in the hierarchy (disabled components included).
    template <class T> static std::vector<T*> FindAllOfType() {
        std::vector<T*> out;
        VisitActiveObjects([&](SceneObject& o) {
            for (std::size_t i = 0; i < o.ComponentCount(); ++i)
                if (auto* t = dynamic_cast<T*>(o.ComponentAt(i))) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T> static T* FindFirstOfType() {
        T* found = nullptr;
        VisitActiveObjects([&](SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // First active object with that name / tag, or null.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
};

} // namespace engine
