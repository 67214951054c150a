// The data store's text conversions: parsing never fails other than with a format error, and
// what was read, written and read again is as close as the text form can keep it.
#include "FuzzCheck.h"

#include "game/core/ExtensionTypeCast.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace ETC = ExtensionTypeCast;

namespace {

std::vector<double> Parts(const engine::Vector2& v) {
    return {v.x, v.y};
}
std::vector<double> Parts(const engine::Vector2Int& v) {
    return {double(v.x), double(v.y)};
}
std::vector<double> Parts(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}
std::vector<double> Parts(const engine::Vector3Int& v) {
    return {double(v.x), double(v.y), double(v.z)};
}
std::vector<double> Parts(const engine::Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}
std::vector<double> Parts(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// What the store writes must read back, as closely as its text form can say: vectors carry 7
// significant digits (so a value can move by one step in the 7th digit), colours 3 decimals,
// whole numbers everything.
template <class Parse>
void ReadsBack(const std::string& text, Parse parse, double relative, double absolute) {
    decltype(parse(text)) value;
    try {
        value = parse(text);
    } catch (const std::invalid_argument&) {
        return; // a format error is the documented answer to a text that does not parse
    }
    std::vector<double> was = Parts(value), now = Parts(parse(ETC::Str(value))); // must not throw
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (std::isnan(was[i]) || std::isinf(was[i])) {
            FUZZ_CHECK(std::isnan(was[i]) ? std::isnan(now[i]) : now[i] == was[i]);
            continue;
        }
        FUZZ_CHECK(std::fabs(now[i] - was[i]) <= relative * std::fabs(was[i]) + absolute);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const double digits7 = 1e-6, tiny = 1e-37;
    ReadsBack(
        text, [](const std::string& t) { return ETC::V2(t); }, digits7, tiny);
    ReadsBack(
        text, [](const std::string& t) { return ETC::V2I(t); }, 0, 0);
    ReadsBack(
        text, [](const std::string& t) { return ETC::V3(t); }, digits7, tiny);
    ReadsBack(
        text, [](const std::string& t) { return ETC::V3I(t); }, 0, 0);
    ReadsBack(
        text, [](const std::string& t) { return ETC::V4(t); }, digits7, tiny);
    ReadsBack(
        text, [](const std::string& t) { return ETC::Col(t); }, 1e-6, 0.0005);

    int i = ETC::I(text);
    FUZZ_CHECK(ETC::I(std::to_string(i)) == i);
    float f = ETC::F(text);
    float back = ETC::F(ETC::Str(f));
    if (std::isfinite(f)) FUZZ_CHECK(std::fabs(double(back) - f) <= digits7 * std::fabs(f) + tiny);

    // Hexadecimal colours: every channel written is a byte, and it reads back as written.
    engine::Color c = ETC::HexCol(text);
    std::string hex = ETC::HexStr(c);
    FUZZ_CHECK(hex.size() == 9 && hex[0] == '#');
    FUZZ_CHECK(ETC::HexStr(ETC::HexCol(hex)) == hex);
    if (size >= 16) {
        float ch[4];
        std::memcpy(ch, data, sizeof ch); // any bits, NaN and infinities included
        std::string any = ETC::HexStr(engine::Color(ch[0], ch[1], ch[2], ch[3]), true, false);
        FUZZ_CHECK(any.size() == 8);
        FUZZ_CHECK(ETC::HexStr(ETC::HexCol(any), true, false) == any);
    }
    return 0;
}
