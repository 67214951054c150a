#include "engine/math/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Decimal digits of |v| rounded to `count` significant digits, and the decimal exponent of
// the first digit: |v| ~= 0.d1 d2 ... * 10^(exp + 1).
// A double holds at most 17 significant decimal digits; more would only spell out its binary
// expansion, and must not outgrow the buffer and lose the exponent.
constexpr int kMaxSignificant = 17;

void SignificantDigits(double v, int count, std::string& digits, int& exp) {
    if (count > kMaxSignificant) count = kMaxSignificant;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", count - 1, std::fabs(v));
    const char* e = std::strchr(buf, 'e');
    exp = std::atoi(e + 1);
    digits.clear();
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

std::string RoundedFixed(double v, int decimals, bool group) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (decimals < 0) decimals = 0;
    // 15 significant digits are all a double reliably holds; rounding works on those, so
    // 2.675 rounds like the decimal it was written as.
    std::string d;
    int exp = 0;
    if (v != 0.0) {
        SignificantDigits(v, 15, d, exp);
        // Near the largest double, 15 digits can round past it and read back as infinity; all
        // 17 digits read back as the value itself.
        if (exp == std::numeric_limits<double>::max_exponent10 &&
            std::isinf(std::strtod((d + "e" + std::to_string(exp - static_cast<int>(d.size()) + 1)).c_str(),
                                   nullptr)))
            SignificantDigits(v, kMaxSignificant, d, exp);
    } else {
        d = "0";
    }
    // Digits of |v| * 10^decimals before its point, and the first digit after it.
    const int k = (v != 0.0 ? exp + 1 : 0) + decimals;
    std::string n;
    char next = '0';
    for (int i = 0; i < k; ++i) n += i < static_cast<int>(d.size()) ? d[i] : '0';
    if (k >= 0 && k < static_cast<int>(d.size())) next = d[k];
    if (n.empty()) n = "0";
    if (next >= '5') { // half away from zero: we work on the magnitude
        int i = static_cast<int>(n.size()) - 1;
        while (i >= 0 && n[i] == '9') n[i--] = '0';
        if (i < 0)
            n.insert(n.begin(), '1');
        else
            ++n[i];
    }
    while (n.size() < static_cast<std::size_t>(decimals) + 1) n.insert(n.begin(), '0');
    std::string intPart = n.substr(0, n.size() - decimals);
    const std::string frac = n.substr(n.size() - decimals);
    std::size_t lead = intPart.find_first_not_of('0');
    intPart = lead == std::string::npos ? "0" : intPart.substr(lead);
    if (group)
        for (int i = static_cast<int>(intPart.size()) - 3; i > 0; i -= 3) intPart.insert(i, ",");
    const bool zero = n.find_first_not_of('0') == std::string::npos;
    std::string out = (v < 0 && !zero ? "-" : "") + intPart;
    if (decimals > 0) out += "." + frac;
    return out;
}

} // namespace

std::string NumberText::Integer(long long v) {
    return std::to_string(v);
}

std::string NumberText::General(double v, int digits) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (v == 0.0) return "0"; // also -0
    if (digits < 1) digits = 1;
    std::string d;
    int exp = 0;
    SignificantDigits(v, digits, d, exp);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    std::string out = v < 0 ? "-" : "";
    if (exp < -5 || exp >= digits) {
        out += d[0];
        if (d.size() > 1) out += "." + d.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return out + e;
    }
    if (exp < 0) return out + "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + d;
    const std::size_t intDigits = static_cast<std::size_t>(exp) + 1;
    if (d.size() <= intDigits) return out + d + std::string(intDigits - d.size(), '0');
    return out + d.substr(0, intDigits) + "." + d.substr(intDigits);
}

std::string NumberText::Grouped(double v, int decimals) {
    return RoundedFixed(v, decimals, true);
}

std::string NumberText::Fixed(double v, int decimals) {
    return RoundedFixed(v, decimals, false);
}

} // namespace engine
