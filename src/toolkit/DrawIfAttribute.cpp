/*
 * Decides whether a field annotation's condition holds. The table overload of Holds reads the
 * other field and hands its value to the value overload, which compares it as comparisonType asks.
 * Neither consults type or disablingType.
 */
#include "toolkit/DrawIfAttribute.h"

#include <optional>

namespace {

// A double represents int and float values exactly, so mixed comparisons lose nothing.
std::optional<double> Number(const engine::FieldValue& v) {
    if (const int* i = std::get_if<int>(&v)) return *i;
    if (const float* f = std::get_if<float>(&v)) return *f;
    return std::nullopt;
}

// Numbers go first because int 2 and float 2 are different kinds, which a plain == would call
// unequal.
bool Same(const engine::FieldValue& a, const engine::FieldValue& b) {
    const auto x = Number(a), y = Number(b);
    if (x && y) return *x == *y;
    return a == b;
}

} // namespace

DrawIfAttribute::DrawIfAttribute(std::string name_, std::type_index type_, engine::FieldValue value_,
                                 ComparisonType comparisonType_, DisablingType disablingType_)
    : name(std::move(name_)), type(type_), value(std::move(value_)), comparisonType(comparisonType_),
      disablingType(disablingType_) {}

DrawIfAttribute::DrawIfAttribute(std::string name_, std::type_index type_,
                                 std::vector<engine::FieldValue> values_)
    : name(std::move(name_)), type(type_), comparisonType(ComparisonType::Or),
      disablingType(DisablingType::DontDraw), values(std::move(values_)) {}

bool DrawIfAttribute::Holds(const engine::FieldValue& other) const {
    switch (comparisonType) {
    case ComparisonType::Equals:
        return Same(other, value);
    case ComparisonType::NotEqual:
        return !Same(other, value);
    // An empty list never holds.
    case ComparisonType::Or:
        for (const engine::FieldValue& v : values)
            if (Same(other, v)) return true;
        return false;
    default:
        break;
    }
    // Only the order comparisons get here; a value that is not a number fails them all.
    const auto x = Number(other), y = Number(value);
    if (!x || !y) return false;
    switch (comparisonType) {
    case ComparisonType::GreaterThan:
        return *x > *y;
    case ComparisonType::SmallerThan:
        return *x < *y;
    case ComparisonType::SmallerOrEqual:
        return *x <= *y;
    default:
        return *x >= *y;
    }
}

bool DrawIfAttribute::Holds(const engine::FieldTable& table, const void* object) const {
    engine::FieldValue other;
    // The read must succeed first: otherwise NotEqual could hold on the untouched default value.
    return table.GetUntyped(object, name, other) && Holds(other);
}
