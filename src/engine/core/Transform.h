#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Scene;

// Position, rotation and scale of a scene object, and its place in the hierarchy: the parent and
// the ordered children (the transform owns the child objects). Every scene object has exactly
// one, as its first component; it cannot be disabled or destroyed on its own.
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // --- hierarchy ------------------------------------------------------------------------
    Transform* Parent() const noexcept { return parent_; }
    // Re-parents (null: to the root of the scene). With worldPositionStays the world pose is
    // kept, otherwise the local values are. Parenting under itself or a descendant logs an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const noexcept { return children_.size(); }
    Transform* GetChild(std::size_t index) const noexcept;
    // Index among the siblings (the roots of the scene for a root object).
    int SiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Child by name path "a/b/c" below this transform; null when absent.
    Transform* Find(std::string_view path) const;
    Transform* Root() noexcept;
    bool IsChildOf(const Transform& other) const noexcept; // true for itself too

    Component* Clone() const override { return nullptr; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Runtime;

    // Moves ownership of `obj` under this transform at `index` (or the end).
    void AdoptChild(std::unique_ptr<SceneObject> obj, std::size_t index);
    std::unique_ptr<SceneObject> ReleaseChild(const SceneObject& obj);
    static void SetSceneRecursive(SceneObject& o, Scene* scene);
    void NotifyHierarchyChanged();

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

} // namespace engine
