// Number formatting: the general form with enough digits reads back as the same number, and the
// fixed and grouped forms agree with each other and with the value.
#include "FuzzCheck.h"

#include "engine/math/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using engine::NumberText;

namespace {

double Read(const std::string& text) {
    if (text == "NaN") return NAN;
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    std::string plain;
    for (char c : text)
        if (c != ',') plain += c;
    char* end = nullptr;
    double v = std::strtod(plain.c_str(), &end);
    FUZZ_CHECK(end && *end == '\0' && !plain.empty());
    return v;
}

bool Same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    double v;
    std::memcpy(&v, data, sizeof v);
    const int digits = int(data[8]) * 4 - 64; // also 0 and negative counts
    const int decimals = int(data[9] % 24);

    std::string general = NumberText::General(v, digits);
    FUZZ_CHECK(general.find('\n') == std::string::npos);
    double back = Read(general);
    if (digits >= 17) FUZZ_CHECK(Same(back, v));
    if (v == 0) FUZZ_CHECK(general == "0");

    float f = float(v);
    FUZZ_CHECK(Same(double(std::strtof(NumberText::General(double(f), 9).c_str(), nullptr)), double(f)) ||
               !std::isfinite(f));

    std::string fixed = NumberText::Fixed(v, decimals);
    std::string grouped = NumberText::Grouped(v, decimals);
    std::string ungrouped;
    for (char c : grouped)
        if (c != ',') ungrouped += c;
    FUZZ_CHECK(ungrouped == fixed);
    if (std::isfinite(v)) {
        // Within half a unit of the last place, allowing for the 15 digits the rounding works on,
        // and finite also next to the largest double.
        double fixedBack = Read(fixed);
        FUZZ_CHECK(std::isfinite(fixedBack));
        FUZZ_CHECK(std::fabs(fixedBack - v) <= 0.5 * std::pow(10.0, -decimals) + std::fabs(v) * 1e-14);
        std::size_t point = fixed.find('.');
        FUZZ_CHECK(decimals == 0 ? point == std::string::npos
                                 : fixed.size() - point - 1 == std::size_t(decimals));
    } else {
        FUZZ_CHECK(Same(Read(fixed), v));
    }
    return 0;
}
