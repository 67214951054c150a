#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <type_traits>

// Null and default tests. Handles to destroyed engine objects count as null.
namespace ExtensionOther {

template <class T> bool Null(const T* a) {
    return a == nullptr;
}
template <class T> bool Null(const engine::Ref<T>& a) {
    return !a;
}
template <class T> bool Null(const std::shared_ptr<T>& a) {
    return !a;
}
template <class T> bool NotNull(const T& a) {
    return !Null(a);
}
template <class T> bool NotNull(const T* a) {
    return a != nullptr;
}

// Whether a is exactly the default of T: zero numbers and vectors, (0, 0, 0, 0) colours and
// rotations, null references. Components compare exactly (not the vectors' near-equality).
template <class T> bool IsDefault(const T& a) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
        return a == T{};
    else if constexpr (requires { a.Get(); })
        return a.Get() == nullptr; // handles
    else if constexpr (std::is_same_v<T, engine::Color>)
        return a.r == 0 && a.g == 0 && a.b == 0 && a.a == 0;
    else if constexpr (requires { a.w; })
        return a.x == 0 && a.y == 0 && a.z == 0 && a.w == 0;
    else if constexpr (requires { a.z; })
        return a.x == 0 && a.y == 0 && a.z == 0;
    else if constexpr (requires { a.y; })
        return a.x == 0 && a.y == 0;
    else
        return a == T{};
}

} // namespace ExtensionOther
