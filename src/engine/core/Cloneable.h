#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Optional CRTP base that writes Clone() once from the copy constructor of Derived. Components
// added with AddComponent<T> get the same copy without it; use it for a type whose objects are
// made some other way, or to make the copy explicit in the class declaration:
//   class Blade : public engine::Cloneable<Blade> { ... };
template <class Derived, class Base = Behaviour> class Cloneable : public Base {
public:
    using Base::Base;
    Component* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
};

} // namespace engine
