/*
 * Creates scene objects, owns their components and brings those components up to date when the
 * tree changes. The Transform is the first component of each object and holds the children, so
 * walks up and down the tree go through it. Changes to activity or components end in
 * Component::Reconcile, whose callbacks may alter the tree again.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first (they live in the transform), then the other components.
    while (components_.size() > 1) components_.pop_back();
    // Only the Transform is left here; the loop freed the others from last to first.
    components_.clear();
}

std::unique_ptr<SceneObject> SceneObject::Make(std::string name) {
    std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name)));
    auto t = std::make_unique<Transform>();
    t->object_ = obj.get();
    obj->transform_ = t.get();
    obj->components_.push_back(std::move(t));
    return obj;
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    auto obj = Make(std::move(name));
    SceneObject* raw = obj.get();
    if (parent && parent->IsAlive()) {
        parent->AdoptChild(std::move(obj), parent->ChildCount());
    } else {
        Runtime::Get().CreationTarget().AdoptRoot(std::move(obj), ~std::size_t{0});
    }
    // Must follow the adoption, since being live depends on the scene and the parents.
    raw->transform_->Reconcile();
    return raw;
}

void SceneObject::SetLayer(int layer) noexcept {
    if (layer == layer_) return;
    layer_ = layer;
    // Physics filters by layer: tell whoever watches this object.
    if (transform_->watchers_) transform_->Queue();
}

SceneObject* SceneObject::Parent() const noexcept {
    Transform* p = transform_->Parent();
    return p ? &p->GetSceneObject() : nullptr;
}

bool SceneObject::IsActiveInHierarchy() const noexcept {
    for (const SceneObject* o = this; o; o = o->Parent())
        if (!o->activeSelf_) return false;
    return true;
}

// Stricter than IsActiveInHierarchy: an active child of an object being destroyed is active but
// not live.
bool SceneObject::IsLiveInHierarchy() const noexcept {
    if (!scene_ || !scene_->IsLive()) return false;
    for (const SceneObject* o = this; o; o = o->Parent())
        if (!o->activeSelf_ || o->destroying_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    ReconcileSubtree();
}

void SceneObject::Attach(std::unique_ptr<Component> c, Component::CloneFn fn) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->cloneFn_ = fn;
    components_.push_back(std::move(c));
    raw->Reconcile();
}

void SceneObject::RemoveComponent(Component* c) {
    if (c->dying_) return;
    // Set before the callbacks run, so a nested removal of the same component returns at once.
    c->dying_ = true;
    Ref<Component> keep(c);
    c->Reconcile();
    c->Teardown();
    // Searched only now, because callbacks may have shifted the list.
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == c) {
            components_.erase(it);
            break;
        }
    }
}

void SceneObject::CollectSubtree(std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(this);
    for (std::size_t i = 0; i < transform_->ChildCount(); ++i)
        transform_->GetChild(i)->GetSceneObject().CollectSubtree(out);
}

void SceneObject::ReconcileSubtree() {
    auto reconcile = [](SceneObject& o) {
        // By index with the size read each turn, as a callback may add components and reallocate
        // the vector.
        for (std::size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->Reconcile();
    };
    if (transform_->ChildCount() == 0) {
        reconcile(*this);
        return;
    }
    std::vector<Ref<SceneObject>> objs;
    CollectSubtree(objs);
    for (auto& o : objs)
        if (o) reconcile(*o);
}

void SceneObject::DestroyNow() {
    // Frees this object, so nothing may touch its members after the call.
    Runtime::Get().DestroyTree(*this);
}

} // namespace engine
