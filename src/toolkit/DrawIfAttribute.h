#pragma once

#include "engine/core/FieldRegistry.h"
#include "engine/core/FieldValue.h"

#include <string>
#include <typeindex>
#include <vector>

enum class ComparisonType {
    Equals = 0,
    NotEqual = 1,
    GreaterThan = 2,
    SmallerThan = 3,
    SmallerOrEqual = 4,
    GreaterOrEqual = 5,
    Or = 6
};
enum class DisablingType { ReadOnly = 0, DontDraw = 1 };

// A field annotation: the field is shown (or editable, with ReadOnly) only while another field of
// the same object compares with `value` as asked (or, with Or, equals one of `values`).
class DrawIfAttribute : public engine::FieldAnnotation {
public:
    std::string name; // the other field
    std::type_index type = typeid(void);
    engine::FieldValue value;
    ComparisonType comparisonType = ComparisonType::Equals;
    DisablingType disablingType = DisablingType::DontDraw;
    std::vector<engine::FieldValue> values;

    DrawIfAttribute(std::string name_, std::type_index type_, engine::FieldValue value_,
                    ComparisonType comparisonType_ = ComparisonType::Equals,
                    DisablingType disablingType_ = DisablingType::DontDraw);
    DrawIfAttribute(std::string name_, std::type_index type_, std::vector<engine::FieldValue> values_);

    // Whether the condition holds for this value of the other field. Order comparisons need
    // numbers (int or float); on other kinds only Equals, NotEqual and Or can hold.
    bool Holds(const engine::FieldValue& other) const;
    // Reads the other field of `object` through its class's table; false when it cannot be read.
    bool Holds(const engine::FieldTable& table, const void* object) const;
};
