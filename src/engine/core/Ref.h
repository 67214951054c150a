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
        if (count == 1)
            Free(this);
        else
            --count;
    }
    static void Free(ObjectControl* c) noexcept; // out of line: keeps the deletion opaque to inlining
    // Blocks come from a free list: every object has one, they are small and made and freed often.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;
};

// Active while Instantiate copies components. Every object of the copied subtree has its copy's
// control block made up front, so a handle copied meanwhile names the copy from the moment it
// exists: containers that hash or order handles stay consistent in the copy.
struct CloneContext {
    // The copy's block for an original's block, or the original itself when it is not copied.
    ObjectControl* Map(ObjectControl* original) const noexcept;
    static CloneContext*& Active() noexcept {
        static CloneContext* active = nullptr;
        return active;
    }
    struct Impl;
    Impl* impl = nullptr;
};

class RefBase {
public:
    RefBase() noexcept = default;
    explicit RefBase(ObjectControl* c) noexcept : c_(c) {
        if (c_) c_->Retain();
    }
    RefBase(const RefBase& o) noexcept : c_(o.c_) {
        if (c_) {
            if (CloneContext* ctx = CloneContext::Active()) c_ = ctx->Map(c_);
            c_->Retain();
        }
    }
    RefBase(RefBase&& o) noexcept : c_(o.c_) { o.c_ = nullptr; }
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
    }

    Object* GetObjectPtr() const noexcept { return c_ ? c_->target : nullptr; }
    ObjectControl* Control() const noexcept { return c_; }

protected:
    ObjectControl* c_ = nullptr;
};

} // namespace detail

// A handle to an engine object. It tests empty once the target is destroyed and never dangles.
// Handles compare by identity: two handles are equal when they were taken from the same object
// (also after it died); use `!ref` or `ref == nullptr` to ask whether the target is gone.
// Hold raw pointers only for the length of a call; store Ref<T>.
// Handles are neither hashed nor ordered: Instantiate gives the handles of a copied component
// the copies' identities while the component is copied, which would break a hashed or sorted
// container's layout in the copy. Keep handles in vectors (or key containers by something else).
template <class T> class Ref : public detail::RefBase {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept; // defined in Object.h (needs the complete Object)
    Ref(T& p) noexcept : Ref(&p) {}
    template <class U>
    requires std::is_base_of_v<T, U> &&(!std::is_same_v<T, U>)Ref(const Ref<U>& o) noexcept
        : RefBase(static_cast<const detail::RefBase&>(o)) {}

    T* Get() const noexcept { return static_cast<T*>(GetObjectPtr()); }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    template <class U> bool operator==(const Ref<U>& o) const noexcept { return c_ == o.Control(); }
    bool operator==(const T* p) const noexcept { return Get() == p; }

    // Checked downcast: empty when the target is not a U.
    template <class U> Ref<U> As() const noexcept { return Ref<U>(dynamic_cast<U*>(Get())); }
};

} // namespace engine
