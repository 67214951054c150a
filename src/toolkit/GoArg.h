#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "toolkit/Collision2D.h"

#include <cstddef>

// The first argument of every scene-object operation: a scene object, any component (the
// operation acts on its object), a collision or a 2D collision (it acts on the other side's
// object), given by reference, pointer or handle. The conversion is implicit, so each operation
// is written once, on GoArg, and serves all of them with one spelling.
// Only for passing into a call: it holds a raw pointer.
class GoArg {
public:
    GoArg(std::nullptr_t) noexcept : go_(nullptr) {}
    GoArg(const engine::SceneObject& o) noexcept : go_(&o.GetTransform().GetSceneObject()) {}
    GoArg(const engine::SceneObject* o) noexcept : go_(o ? &o->GetTransform().GetSceneObject() : nullptr) {}
    GoArg(const engine::Component& c) noexcept : go_(&c.GetSceneObject()) {}
    GoArg(const engine::Component* c) noexcept : go_(c ? &c->GetSceneObject() : nullptr) {}
    GoArg(const engine::Collision& c) noexcept : go_(c.GetSceneObject()) {}
    GoArg(const Collision2D& c) noexcept : go_(c.GetSceneObject()) {}
    template <class T> GoArg(const engine::Ref<T>& r) noexcept : GoArg(r.Get()) {}

    // The object; an empty argument throws std::invalid_argument (the operations need one).
    engine::SceneObject& Go() const;
    engine::Transform& Tf() const { return Go().GetTransform(); }
    // Null for an empty argument.
    engine::SceneObject* Get() const noexcept { return go_; }

private:
    engine::SceneObject* go_;
};
