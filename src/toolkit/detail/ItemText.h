#pragma once

#include "engine/core/Object.h"
#include "engine/math/NumberText.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace toolkit_detail {

// The text of one list item for printing: texts as they are, numbers in their default form,
// engine objects by name, anything with ToString() through it.
template <class T> std::string ItemText(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(v));
    else if constexpr (std::is_same_v<T, bool>)
        return v ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T>)
        return engine::NumberText::General(v);
    else if constexpr (std::is_enum_v<T>)
        return engine::NumberText::General(static_cast<long long>(v));
    else if constexpr (std::is_pointer_v<T> &&
                       std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
        return v ? v->Name() : "null";
    else if constexpr (requires { v.ToString(); })
        return v.ToString();
    else if constexpr (requires { v->Name(); })
        return v ? v->Name() : "null";
    else
        static_assert(sizeof(T) == 0, "no text form for this item type");
}

} // namespace toolkit_detail
