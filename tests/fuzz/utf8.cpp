// UTF-8: decoding always moves on, counts what Length counts, and encoding what was decoded
// decodes to the same code points; upper-casing keeps the code points and is stable.
#include "FuzzCheck.h"

#include "engine/text/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 = engine::utf8;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<char32_t> points;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t before = pos;
        char32_t cp = utf8::Next(text, pos);
        FUZZ_CHECK(pos > before && pos <= before + 4 && pos <= text.size());
        FUZZ_CHECK(cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF));
        points.push_back(cp);
    }
    FUZZ_CHECK(points.size() == utf8::Length(text));

    std::string encoded;
    for (char32_t cp : points) utf8::Append(encoded, cp);
    std::vector<char32_t> again;
    for (std::size_t pos = 0; pos < encoded.size();) again.push_back(utf8::Next(encoded, pos));
    FUZZ_CHECK(again == points);
    // Valid input comes back byte for byte.
    bool replaced = false;
    for (char32_t cp : points) replaced |= cp == utf8::kReplacement;
    if (!replaced) FUZZ_CHECK(encoded == text);

    // Upper-casing keeps every code point (malformed bytes too) and is done after one pass.
    const std::string upper = utf8::ToUpper(text);
    FUZZ_CHECK(utf8::Length(upper) == points.size());
    FUZZ_CHECK(utf8::ToUpper(upper) == upper);
    return 0;
}
