#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    // Next moves pos itself and has to advance on bad input too, or this loop would not end.
    for (std::size_t pos = 0; pos < s.size();) out.push_back(engine::utf8::Next(s, pos));
    return out;
}

TEST(Utf8, DecodesEveryLengthAndRoundTrips) {
    const std::vector<char32_t> cps = {U'A', 0xE9, 0x20AC, 0x1F600};
    std::string text;
    for (char32_t cp : cps) engine::utf8::Append(text, cp);
    EXPECT_EQ(text, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Decode(text), cps);
    EXPECT_EQ(engine::utf8::Length(text), 4u);
}

TEST(Utf8, MalformedBytesBecomeOneReplacementEach) {
    constexpr char32_t R = engine::utf8::kReplacement;
    struct Case {
        std::string in;
        std::vector<char32_t> out;
    };
    const Case cases[] = {
        {"\x80x", {R, U'x'}},               // stray continuation byte
        {"\xC3", {R}},                      // truncated at the end
        {"\xE2\x82x", {R, R, U'x'}},        // truncated in the middle: the text after survives
        {"\xC0\xAF", {R, R}},               // overlong '/'
        {"\xED\xA0\x80", {R, R, R}},        // surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}}, // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.in), c.out) << c.in.size() << " bytes";
}

TEST(Utf8, UpperCasesEveryLetterAndKeepsTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"abc XYZ 09-_", "ABC XYZ 09-_"},
        {"zo\u00EB \u00E0\u00FE\u00FF \u00B5", "ZO\u00CB \u00C0\u00DE\u0178 \u039C"}, // Latin-1
        {"\u00DF\u00F7", "\u00DF\u00F7"}, // sharp s has no single capital; the division sign is no letter
        {"\u0101\u0131\u0133\u013A\u0148\u014B\u017E\u017F",
         "\u0100I\u0132\u0139\u0147\u014A\u017DS"},                                       // Latin Extended-A
        {"\u01B0\u01A1\u0219\u021B\u01C6\u01C5", "\u01AF\u01A0\u0218\u021A\u01C4\u01C4"}, // Extended-B
        {"vi\u1EC7t", "VI\u1EC6T"}, // Extended Additional
        {"\u03B1\u03C9\u03C2\u03AC\u03CE\u03CA\u0390", "\u0391\u03A9\u03A3\u0386\u038F\u03AA\u0390"},
        {"\u0430\u044F\u0451\u045F\u0463\u04D9\u04CF", "\u0410\u042F\u0401\u040F\u0462\u04D8\u04C0"},
        {"\u0561\u0586", "\u0531\u0556"},                     // Armenian
        {"\uFF41\uFF5A", "\uFF21\uFF3A"},                     // fullwidth
        {"\u65E5\U0001F600\uFFFD", "\u65E5\U0001F600\uFFFD"}, // no case; a real U+FFFD stays
        {"a\x80z\xC3", "A\x80Z\xC3"},                         // malformed bytes stay as they are
        {"\xE2\x82z", "\xE2\x82Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::utf8::ToUpper(c.in), c.out) << c.in;
}

TEST(Utf8, UpperCaseIsStableAndValid) {
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        const char32_t up = engine::utf8::ToUpper(cp);
        ASSERT_EQ(engine::utf8::ToUpper(up), up) << std::hex << static_cast<unsigned>(cp);
        // What changes lands on a code point that encodes as itself.
        if (up != cp) {
            ASSERT_FALSE(up > 0x10FFFF || (up >= 0xD800 && up <= 0xDFFF))
                << std::hex << static_cast<unsigned>(cp);
        }
    }
}

} // namespace
