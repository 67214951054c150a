/*
 * Maps the alternative a FieldValue currently holds to a readable type name for messages.
 */
#include "engine/core/FieldValue.h"

namespace engine {

std::string_view FieldValueTypeName(const FieldValue& value) {
    // The order must follow the variant's alternatives, since index() picks the entry; the assert
    // checks only the count.
    static constexpr std::string_view names[] = {"int",        "float",      "bool",    "text",
                                                 "Vector2",    "Vector3",    "Vector4", "Vector2Int",
                                                 "Vector3Int", "Quaternion", "Color"};
    static_assert(std::size(names) == std::variant_size_v<FieldValue>);
    return names[value.index()];
}

} // namespace engine
