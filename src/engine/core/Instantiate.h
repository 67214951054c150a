#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
// The component of `copy` that corresponds to `original` (same place on the copied root).
Component* CopyOfComponent(const Component& original, SceneObject* copy);
} // namespace detail

// Copies `original` and its whole subtree: components through their copy constructors, while
// every Ref copied into the copy that points into the copied subtree names the copy from the
// start (so hashed or ordered containers of handles stay valid); references to outside objects
// stay, empty stays empty, and a handle to a component that could not be copied tests empty. Runtime state
// (routines, physics bodies, start-up) is not copied. Only then is the copy placed and, if active, given
// Awake and OnEnable in hierarchy order before the call returns. The copy goes into the scene being built,
// else the active scene; it keeps the original's name. A null or dead original logs an error and returns
// null.

// As a root, with the original's world pose.
SceneObject* Instantiate(const SceneObject* original);
// Under `parent` with the original's local values (worldPositionStays: its world pose).
SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays = false);
// At a world position and rotation, under `parent` when given.
SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// Component forms: copy the component's object and return the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original) {
    return original
               ? static_cast<T*>(detail::CopyOfComponent(*original, Instantiate(&original->GetSceneObject())))
               : nullptr;
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation,
                                                        Transform* parent = nullptr) {
    return original ? static_cast<T*>(detail::CopyOfComponent(
                          *original, Instantiate(&original->GetSceneObject(), position, rotation, parent)))
                    : nullptr;
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent,
                                                        bool worldPositionStays = false) {
    return original ? static_cast<T*>(detail::CopyOfComponent(
                          *original, Instantiate(&original->GetSceneObject(), parent, worldPositionStays)))
                    : nullptr;
}

} // namespace engine
