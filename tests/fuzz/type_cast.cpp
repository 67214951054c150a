// The data store's text conversions: parsing never fails other than with a format error, and
// writing what was read and reading it again is a fixed point (the text form is stable).
#include "FuzzCheck.h"

#include "game/core/ExtensionTypeCast.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ETC = ExtensionTypeCast;

namespace {

template <class Parse>
void Stable(const std::string& text, Parse parse) {
    decltype(parse(text)) value;
    try {
        value = parse(text);
    } catch (const std::invalid_argument&) {
        return; // a format error is the documented answer to a text that does not parse
    }
    // What the store writes must read back, so no exception may leave here.
    std::string once = ETC::Str(value);
    std::string twice = ETC::Str(parse(once));
    FUZZ_CHECK(once == twice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Stable(text, [](const std::string& t) { return ETC::V2(t); });
    Stable(text, [](const std::string& t) { return ETC::V2I(t); });
    Stable(text, [](const std::string& t) { return ETC::V3(t); });
    Stable(text, [](const std::string& t) { return ETC::V3I(t); });
    Stable(text, [](const std::string& t) { return ETC::V4(t); });
    Stable(text, [](const std::string& t) { return ETC::Col(t); });

    int i = ETC::I(text);
    FUZZ_CHECK(ETC::I(std::to_string(i)) == i);
    float f = ETC::F(text);
    std::string fs = ETC::Str(f);
    FUZZ_CHECK(ETC::Str(ETC::F(fs)) == fs || std::isnan(f) || std::isinf(f));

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
