#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/MB.h"

#include <mutex>
#include <string>
#include <typeinfo>

namespace singleton_detail {
// The type's name as written in the code ("GameController"), for the objects Instance creates.
std::string TypeName(const std::type_info& type);
} // namespace singleton_detail

// Base of the controllers that exist once per scene. Instance finds the first active T in the
// loaded scenes or, when there is none, creates one on a new object named after the type that
// survives scene loads. A controller found in the scene dies with it; the next call after a
// reload finds the new scene's copy.
template <class T> class Singleton : public MB {
public:
    static T& Instance() {
        std::lock_guard<std::recursive_mutex> guard(lockObj);
        if (!_Instance) {
            _Instance = engine::SceneManager::FindFirstOfType<T>();
            if (!_Instance) {
                engine::SceneObject* obj = engine::SceneObject::Create(singleton_detail::TypeName(typeid(T)));
                _Instance = obj->AddComponent<T>();
                engine::SceneManager::SurviveLoads(obj);
            }
        }
        return *_Instance.Get();
    }

private:
    // One lock per controller type, guarding the find-or-create step. Re-entrant: a controller
    // created here may reach its own Instance from its creation step.
    static inline std::recursive_mutex lockObj;
    static inline engine::Ref<T> _Instance;
};
