#pragma once

#include <string>
#include <type_traits>

namespace engine {

// Numbers as text, invariant culture (point as decimal separator, comma as group separator),
// the same on every machine.
struct NumberText {
    // General format with at most `digits` significant digits (7 by default) and no trailing
    // zeros; exponent form when the decimal exponent is < -5 or >= digits ("1E+07",
    // "1.5E-06"). Negative zero is written "0"; NaN "NaN"; infinities "Infinity" and
    // "-Infinity". Both overloads use 7 digits by default (a double is not printed with more
    // digits unless asked). A double has no more than 17 significant digits to give: asking
    // for more gives those 17 (the switch to exponent form still follows `digits`).
    static std::string General(float v) { return General(static_cast<double>(v), 7); }
    static std::string General(double v, int digits = 7);
    // Whole numbers of any integer type never go through the float path.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) static std::string General(T v) {
        return std::to_string(v);
    }

    // Plain decimal.
    static std::string Integer(long long v);

    // "N0"-style: rounded half away from zero to `decimals` places, thousands grouped with
    // commas (999.6 -> "1,000", -1234.5 -> "-1,235"). A result of zero has no sign.
    static std::string Grouped(double v, int decimals = 0);
    // "F"-style: like Grouped without the group separators.
    static std::string Fixed(double v, int decimals);
};

} // namespace engine
