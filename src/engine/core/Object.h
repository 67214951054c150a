#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {

// Base of every engine object: a name, a unique id and a liveness flag shared with its handles.
// Copying an object (Instantiate does, through the copy constructor) gives the copy a fresh id and
// a fresh identity; only the name is copied.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A component's name is its scene object's name.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t Id() const noexcept { return id_; }
    // False once destroyed (handles to it test empty from then on).
    bool IsAlive() const noexcept { return control_->target != nullptr; }

    // Request destruction at the end of the first frame at which `delay` scaled seconds have
    // passed. The object stays alive (found, called) until then. Null or dead objects are ignored.
    static void Destroy(Object* obj, float delay = 0.0f);
    template <class T> static void Destroy(const Ref<T>& obj, float delay = 0.0f) {
        Destroy(static_cast<Object*>(obj.Get()), delay);
    }
    // Destroy now, with the same callbacks. Never call it on the object whose callback is running.
    static void DestroyImmediate(Object* obj);

    detail::ObjectControl* Control() const noexcept { return control_; }
    // Instantiate only: take over the block made up front for this copy.
    void AdoptControl(detail::ObjectControl* c) noexcept;

protected:
    // Carries out a destroy request. Scene objects and components destroy their subtree; a plain
    // object (an asset) only stops being alive: its owner frees it.
    virtual void DestroyNow();
    // Clears the shared flag: every handle tests empty from here on.
    void MarkDead() noexcept { control_->target = nullptr; }

private:
    std::string name_;
    std::uint64_t id_;
    detail::ObjectControl* control_;
};

template <class T>
Ref<T>::Ref(T* p) noexcept : detail::RefBase(p ? static_cast<const Object*>(p)->Control() : nullptr) {}

} // namespace engine
