#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// A field's value as the field registry reads and writes it by name. Enum fields travel as int.
using FieldValue = std::variant<int, float, bool, std::string, Vector2, Vector3, Vector4, Vector2Int,
                                Vector3Int, Quaternion, Color>;

namespace detail {
template <class T, class V> struct IsAlternative;
template <class T, class... A>
struct IsAlternative<T, std::variant<A...>> : std::bool_constant<(std::is_same_v<T, A> || ...)> {};
} // namespace detail

// True for the types a FieldValue holds directly.
template <class T> inline constexpr bool IsFieldValueType = detail::IsAlternative<T, FieldValue>::value;

// "int", "float", "bool", "text", "Vector2", ... for messages.
std::string_view FieldValueTypeName(const FieldValue& value);

} // namespace engine
