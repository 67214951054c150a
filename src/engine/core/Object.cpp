#include "engine/core/Object.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace engine {

void detail::ObjectControl::Free(ObjectControl* c) noexcept {
    delete c;
}

namespace {
// A free slot keeps its list link in the same bytes that later hold a block, so the list needs no
// memory of its own.
union ControlSlot {
    ControlSlot* next;
    alignas(detail::ObjectControl) unsigned char bytes[sizeof(detail::ObjectControl)];
};
struct ControlPool {
    ControlSlot* free = nullptr;
    std::vector<std::unique_ptr<ControlSlot[]>> chunks; // kept: blocks may outlive everything else
};
ControlPool& Pool() {
    static auto* pool = new ControlPool(); // never destroyed: handles may die during static destruction
    return *pool;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer sees every block: a handle bug is reported, not hidden in the pool.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* detail::ObjectControl::operator new(std::size_t size) {
    if (!kPooled || size != sizeof(ObjectControl)) return ::operator new(size);
    ControlPool& pool = Pool();
    if (!pool.free) {
        constexpr std::size_t kChunk = 256;
        auto chunk = std::make_unique<ControlSlot[]>(kChunk);
        // Link the new slots in order; the last one, i = 255, gets null and ends the list.
        for (std::size_t i = 0; i < kChunk; ++i) chunk[i].next = i + 1 < kChunk ? &chunk[i + 1] : nullptr;
        pool.free = &chunk[0];
        pool.chunks.push_back(std::move(chunk));
    }
    ControlSlot* slot = pool.free;
    // Read the link before handing the slot out, because the new block overwrites it.
    pool.free = slot->next;
    return slot;
}

void detail::ObjectControl::operator delete(void* p) noexcept {
    if (!p) return;
    if (!kPooled) return ::operator delete(p);
    auto* slot = static_cast<ControlSlot*>(p);
    ControlPool& pool = Pool();
    slot->next = pool.free;
    pool.free = slot;
}

namespace {
// The process's: an id names one object for the whole run, whichever engine made it.
std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : id_(NextId()), control_(new detail::ObjectControl{this, 1}) {}

Object::Object(std::string name)
    : name_(std::move(name)), id_(NextId()), control_(new detail::ObjectControl{this, 1}) {}

namespace {
// A copy made by Instantiate takes the block made for it up front; any other gets a fresh one.
detail::ObjectControl* ControlForCopy(Object* self, detail::ObjectControl* original) {
    if (detail::CloneContext* ctx = detail::CloneContext::Active()) {
        detail::ObjectControl* mine = ctx->Map(original);
        // Map gives back the original's block when none was reserved, and a set target means
        // another copy already took the block. Both cases fall through to a fresh block.
        if (mine != original && mine->target == nullptr) {
            mine->target = self;
            // This reference belongs to the object; the Cloner drops its own separately.
            mine->Retain();
            return mine;
        }
    }
    return new detail::ObjectControl{self, 1};
}
} // namespace

Object::Object(const Object& other)
    : name_(other.name_), id_(NextId()), control_(ControlForCopy(this, other.control_)) {}

void Object::AdoptControl(detail::ObjectControl* c) noexcept {
    // Going on with the same block would release the object's reference before retaining it, which
    // could free the block.
    if (c == control_) return;
    // Nothing can hold the fresh block yet.
    control_->target = nullptr;
    control_->Release();
    c->target = this;
    c->Retain();
    control_ = c;
}

Object::~Object() {
    // Clear the target first: handles may still share the block, and after Release it may be gone.
    control_->target = nullptr;
    control_->Release();
}

void Object::DestroyNow() {
    MarkDead();
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    Runtime& rt = Runtime::Get();
    rt.RequestDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->DestroyNow();
}

} // namespace engine
