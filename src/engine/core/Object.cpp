#include "engine/core/Object.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void detail::ObjectControl::Free(ObjectControl* c) noexcept { delete c; }

namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : id_(NextId()), control_(new detail::ObjectControl{this, 1}) {}

Object::Object(std::string name) : name_(std::move(name)), id_(NextId()), control_(new detail::ObjectControl{this, 1}) {}

Object::Object(const Object& other)
    : name_(other.name_), id_(NextId()), control_(new detail::ObjectControl{this, 1}) {
    if (detail::CloneContext* ctx = detail::CloneContext::Active()) {
        detail::ObjectControl* mine = ctx->Map(other.control_);
        if (mine != other.control_ && mine->target == nullptr) AdoptControl(mine);
    }
}

void Object::AdoptControl(detail::ObjectControl* c) noexcept {
    if (c == control_) return;
    // Nothing can hold the fresh block yet.
    control_->target = nullptr;
    control_->Release();
    c->target = this;
    c->Retain();
    control_ = c;
}

Object::~Object() {
    control_->target = nullptr;
    control_->Release();
}

void Object::DestroyNow() { MarkDead(); }

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    Runtime& rt = Runtime::Get();
    rt.destroyQueue.push_back({Ref<Object>(obj), rt.time.frameTime + (delay > 0 ? delay : 0.0)});
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->DestroyNow();
}

} // namespace engine
