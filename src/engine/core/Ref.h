#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

namespace detail {

// Shared control block between an object and every handle to it. The object points it at
// itself and clears it when it is destroyed, so handles test empty instead of dangling.
// Engine objects live on the main thread only: the count is not atomic.
struct ObjectControl {
    Object* target = nullptr;
    std::uint32_t count = 1;
    void Retain() noexcept { ++count; }
    void Release() noexcept {
        if (count == 1) Free(this);
        else --count;
    }
    static void Free(ObjectControl* c) noexcept; // out of line: keeps the deletion opaque to inlining
};

class RefBase;

// Active while Instantiate copies components: every handle copy-constructed meanwhile records
// its address, so the copier can point handles into the copied subtree at the copies.
struct CloneContext {
    std::vector<RefBase*> refs;
    void Forget(RefBase* r) noexcept {
        for (std::size_t i = refs.size(); i-- > 0;)
            if (refs[i] == r) {
                refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    static CloneContext*& Active() noexcept {
        static CloneContext* active = nullptr;
        return active;
    }
};

class RefBase {
public:
    RefBase() noexcept = default;
    explicit RefBase(ObjectControl* c) noexcept : c_(c) {
        if (c_) c_->Retain();
    }
    RefBase(const RefBase& o) noexcept : c_(o.c_) {
        if (c_) c_->Retain();
        if (CloneContext* ctx = CloneContext::Active()) ctx->refs.push_back(this);
    }
    RefBase(RefBase&& o) noexcept : c_(o.c_) {
        o.c_ = nullptr;
        if (CloneContext* ctx = CloneContext::Active()) ctx->refs.push_back(this);
    }
    RefBase& operator=(const RefBase& o) noexcept {
        if (o.c_) o.c_->Retain();
        if (c_) c_->Release();
        c_ = o.c_;
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        if (this != &o) {
            if (c_) c_->Release();
            c_ = o.c_;
            o.c_ = nullptr;
        }
        return *this;
    }
    ~RefBase() {
        if (c_) c_->Release();
        // A temporary made while copying must not stay on the copier's list.
        if (CloneContext* ctx = CloneContext::Active()) ctx->Forget(this);
    }

    Object* GetObjectPtr() const noexcept { return c_ ? c_->target : nullptr; }
    ObjectControl* Control() const noexcept { return c_; }
    // Used by the copier only: retarget this handle (same static type) at another object.
    void Retarget(ObjectControl* c) noexcept {
        if (c) c->Retain();
        if (c_) c_->Release();
        c_ = c;
    }

protected:
    ObjectControl* c_ = nullptr;
};

} // namespace detail

// A handle to an engine object. It tests empty once the target is destroyed and never dangles.
// Handles compare by identity: two handles are equal when they were taken from the same object
// (also after it died); use `!ref` or `ref == nullptr` to ask whether the target is gone.
// Hold raw pointers only for the length of a call; store Ref<T>.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept; // defined in Object.h (needs the complete Object)
    Ref(T& p) noexcept : Ref(&p) {}
    template <class U>
        requires std::is_base_of_v<T, U> && (!std::is_same_v<T, U>)
    Ref(const Ref<U>& o) noexcept : RefBase(static_cast<const detail::RefBase&>(o)) {}

    T* Get() const noexcept { return static_cast<T*>(GetObjectPtr()); }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const noexcept {
        return c_ == o.Control();
    }
    bool operator==(const T* p) const noexcept { return Get() == p; }

    // Checked downcast: empty when the target is not a U.
    template <class U>
    Ref<U> As() const noexcept {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(r.Control());
    }
};
