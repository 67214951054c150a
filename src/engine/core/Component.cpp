/*
 * Decides when a component becomes live or stops being live, and routes naming and destruction
 * through its scene object. Reconcile compares the wanted state with live_ and calls a hook only
 * on a change, so the hooks alternate. Without an object, the name comes from Object and
 * destruction just marks the component dead.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

// object_, live_ and dying_ keep their defaults, so a copy starts unattached and not live.
Component::Component(const Component& other)
    : Object(other), cloneFn_(other.cloneFn_), enabled_(other.enabled_), kind_(other.kind_) {}

Component::~Component() = default;

Transform& Component::GetTransform() const noexcept {
    return object_->GetTransform();
}

const std::string& Component::Name() const {
    return object_ ? object_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (object_)
        object_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_ || dynamic_cast<Transform*>(this)) return;
    enabled_ = enabled;
    if (object_) Reconcile();
}

Component* Component::Clone() const {
    return cloneFn_ ? cloneFn_(*this) : nullptr;
}

void Component::Reconcile() {
    if (!object_) return;
    bool objectLive = !dying_ && object_->IsLiveInHierarchy();
    ReconcileExtra(objectLive);
    // Awake may have changed anything: look again.
    bool want = !dying_ && enabled_ && object_->IsLiveInHierarchy();
    if (want == live_) return;
    // Stored before the hook runs, so a hook that disables its own component re-enters Reconcile
    // with the right state.
    live_ = want;
    if (want)
        OnEnabledInHierarchy();
    else
        OnDisabledInHierarchy();
}

void Component::DestroyNow() {
    if (!object_) {
        MarkDead();
        return;
    }
    if (dynamic_cast<Transform*>(this)) {
        Log::Error("Destroy: a Transform cannot be destroyed on its own (object '" + object_->Name() + "')");
        return;
    }
    object_->RemoveComponent(this);
}

} // namespace engine
