/*
 * Checks UTF-8 encoding and decoding through Append, Next and Length. Valid text must round-trip,
 * and malformed bytes must each give one replacement character without swallowing the valid text
 * after them.
 */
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
    // The text after the bad bytes is an x because it is no hex digit: in "\x80a" the a would
    // become part of the escape.
    const Case cases[] = {
        {"\x80x", {R, U'x'}},                  // stray continuation byte
        {"\xC3", {R}},                         // truncated at the end
        {"\xE2\x82x", {R, R, U'x'}},           // truncated in the middle: the text after survives
        {"\xC0\xAF", {R, R}},                  // overlong '/'
        {"\xED\xA0\x80", {R, R, R}},           // surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},    // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.in), c.out) << c.in.size() << " bytes";
}

} // namespace
