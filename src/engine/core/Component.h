#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct Cloner;
}

class SceneObject;
class Transform;

// A part of a scene object. Engine modules (colliders, rigid bodies, renderers, cameras, lights,
// animators, UI elements) derive from Component directly and use the lifecycle hooks below to
// register with their module; scripts derive from Behaviour.
//
// A component is *live* while it is enabled, its object is active in the hierarchy and the object
// belongs to a loaded scene (templates are never live). The engine calls
//   OnEnabledInHierarchy()  when it becomes live (added to an active object, enabled, its object
//                           or an ancestor activated, its scene built, instantiated);
//   OnDisabledInHierarchy() when it stops being live (disabled, deactivated, destroyed, unloaded);
//   OnHierarchyChanged()    when the parent of its object or of an ancestor changed (the world
//                           pose may have jumped; the nearest rigid body may be another one).
// The calls always alternate, starting with OnEnabledInHierarchy; a destroyed live component gets
// OnDisabledInHierarchy before its destructor. Hooks run on the main thread, outside any pass
// iteration hazards: they may add or remove other components freely.
class Component : public Object {
public:
    // Which engine base a component derives from, for hot loops that must not dynamic_cast.
    enum class Kind : std::uint8_t { Other, Behaviour, Collider, RigidBody };

    Component() = default;
    Component(const Component& other);
    ~Component() override;

    SceneObject& GetSceneObject() const noexcept { return *object_; }
    Transform& GetTransform() const noexcept;
    const std::string& Name() const override;
    void SetName(std::string name) override;

    // Convenience forwards to the scene object.
    template <class T> T* GetComponent() const;

    bool IsEnabled() const noexcept { return enabled_; }
    // Transforms cannot be disabled: the call is ignored for them.
    void SetEnabled(bool enabled);
    // Enabled, object active in hierarchy, in a loaded scene.
    bool IsLive() const noexcept { return live_; }
    Kind GetKind() const noexcept { return kind_; }

    // Copy for Instantiate. The default uses the copy constructor of the concrete type, captured
    // by AddComponent<T>; a type that is not copy-constructible returns null (and is skipped with
    // an error). Override only when the copy constructor is not the right copy.
    virtual Component* Clone() const;

protected:
    explicit Component(Kind kind) noexcept : kind_(kind) {}
    virtual void OnEnabledInHierarchy() {}
    virtual void OnDisabledInHierarchy() {}
    virtual void OnHierarchyChanged() {}
    void DestroyNow() override;

private:
    friend class SceneObject;
    friend struct detail::Cloner;
    friend class Transform;
    friend class Runtime;
    friend class Behaviour;
    using CloneFn = Component* (*)(const Component&);

    // Brings the live state in line with the object (the single place the hooks are called from).
    void Reconcile();
    virtual void ReconcileExtra(bool /*objectLive*/) {}
    // Last step of a destroy, after the final OnDisabledInHierarchy (Behaviour: OnDestroy).
    virtual void Teardown() {}

    SceneObject* object_ = nullptr;
    CloneFn cloneFn_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool dying_ = false;
    Kind kind_ = Kind::Other;
};

} // namespace engine
