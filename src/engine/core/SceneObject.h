#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct Cloner;
}

class Scene;
class Transform;

// An object in a scene: a name, a tag, a layer, its own active flag and an ordered list of
// components, the first of which is always its Transform. It owns its components and (through
// the transform) its children; a scene owns its roots.
class SceneObject final : public Object {
public:
    // Creates an object in the scene being built (inside a scene or template builder) or else in
    // the active scene; with a parent, under that parent (keeping local pose identity).
    static SceneObject* Create(std::string name = "Object", Transform* parent = nullptr);
    ~SceneObject() override;

    Transform& GetTransform() const noexcept { return *transform_; }
    Scene* GetScene() const noexcept { return scene_; }

    const std::string& Tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
    int Layer() const noexcept { return layer_; }
    void SetLayer(int layer) noexcept;

    bool IsActiveSelf() const noexcept { return activeSelf_; }
    // Own flag and every ancestor's flag are on.
    bool IsActiveInHierarchy() const noexcept;
    // Active in the hierarchy of a loaded scene: its components may be live.
    bool IsLiveInHierarchy() const noexcept;
    // Setting the state it already has does nothing.
    void SetActive(bool active);

    // Adds a component (live at once when the object is live: Awake and OnEnable run inside).
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->passMask_ = detail::PassMaskOf<T>();
        Component::CloneFn fn = nullptr;
        if constexpr (std::is_copy_constructible_v<T>)
            fn = [](const Component& src) -> Component* { return new T(static_cast<const T&>(src)); };
        Attach(std::move(c), fn);
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; objects inactive in the hierarchy are skipped unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (!includeInactive && !IsActiveInHierarchy()) return out;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its ancestors.
    template <class T> T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    std::size_t ComponentCount() const noexcept { return components_.size(); }
    Component* ComponentAt(std::size_t i) const noexcept { return components_[i].get(); }
    SceneObject* Parent() const noexcept;

    // Visits this object and its descendants depth first while `fn` returns true.
    template <class Fn> bool VisitSubtree(bool includeInactive, Fn&& fn) const;

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend struct detail::Cloner;
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class SceneManager;
    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> c, Component::CloneFn fn);
    void RemoveComponent(Component* c);
    // Objects of the subtree, depth first, as handles (callbacks may change the hierarchy).
    void CollectSubtree(std::vector<Ref<SceneObject>>& out);
    static std::unique_ptr<SceneObject> Make(std::string name);
    // Re-evaluates every component of this object and its descendants (hierarchy order).
    void ReconcileSubtree();

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool detaching_ = false; // taken out of its parent or scene by a batch of destroys
};

} // namespace engine

#include "engine/core/Transform.h"

template <class Fn> bool engine::SceneObject::VisitSubtree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeSelf_) return true;
    if (!fn(*this)) return false;
    for (std::size_t i = 0; i < transform_->ChildCount(); ++i)
        if (!transform_->GetChild(i)->GetSceneObject().VisitSubtree(includeInactive, fn)) return false;
    return true;
}

template <class T> T* engine::Component::GetComponent() const {
    return object_->GetComponent<T>();
}
