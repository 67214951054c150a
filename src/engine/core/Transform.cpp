#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

Transform::~Transform() {
    // Children die before this object's other components.
    while (!children_.empty()) children_.pop_back();
}

Transform* Transform::GetChild(std::size_t index) const noexcept {
    return index < children_.size() ? &children_[index]->GetTransform() : nullptr;
}

void Transform::AdoptChild(std::unique_ptr<SceneObject> obj, std::size_t index) {
    obj->transform_->parent_ = this;
    SceneObject& o = *obj;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(obj));
    if (o.scene_ != GetSceneObject().scene_) SetSceneRecursive(o, GetSceneObject().scene_);
}

std::unique_ptr<SceneObject> Transform::ReleaseChild(const SceneObject& obj) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == &obj) {
            auto out = std::move(*it);
            children_.erase(it);
            out->transform_->parent_ = nullptr;
            return out;
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const noexcept {
    const SceneObject& me = GetSceneObject();
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == &me) return static_cast<int>(i);
    } else if (me.scene_) {
        for (std::size_t i = 0; i < me.scene_->roots_.size(); ++i)
            if (me.scene_->roots_[i].get() == &me) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& me = GetSceneObject();
    auto& list = parent_ ? parent_->children_ : me.scene_->roots_;
    std::size_t from = 0;
    while (from < list.size() && list[from].get() != &me) ++from;
    if (from == list.size()) return;
    std::size_t to = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), list.size() - 1);
    auto first = list.begin();
    if (to < from) std::rotate(first + to, first + from, first + from + 1);
    else if (to > from) std::rotate(first + from, first + from + 1, first + to + 1);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (auto& c : cur->children_)
            if (c->Name() == name) {
                next = &c->GetTransform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::Root() noexcept {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const noexcept {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetSceneRecursive(SceneObject& o, Scene* scene) {
    o.scene_ = scene;
    for (auto& c : o.transform_->children_) SetSceneRecursive(*c, scene);
}

void Transform::NotifyHierarchyChanged() {
    std::vector<Ref<SceneObject>> objs;
    GetSceneObject().CollectSubtree(objs);
    for (auto& o : objs)
        for (std::size_t i = 0; o && i < o->components_.size(); ++i) o->components_[i]->OnHierarchyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    (void)worldPositionStays;
    if (parent == parent_) return;
    SceneObject& me = GetSceneObject();
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + me.Name() + "' cannot become a child of itself or of a descendant");
        return;
    }
    std::unique_ptr<SceneObject> own = parent_ ? parent_->ReleaseChild(me) : me.scene_->ReleaseRoot(me);
    if (parent) {
        parent->AdoptChild(std::move(own), parent->children_.size());
    } else {
        Scene* scene = me.scene_;
        scene->AdoptRoot(std::move(own), scene->roots_.size());
    }
    NotifyHierarchyChanged();
    me.ReconcileSubtree();
}

} // namespace engine
