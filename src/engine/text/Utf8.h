#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The replacement character returned for malformed input.
inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at `pos` and advances `pos` past it. Malformed or truncated
// sequences, overlong forms and surrogates yield kReplacement and advance by one byte, so a
// bad byte never swallows the text after it.
char32_t Next(std::string_view text, std::size_t& pos);

// Number of code points (malformed bytes count one each).
std::size_t Length(std::string_view text);

// Appends the UTF-8 form of `cp` (invalid code points as kReplacement).
void Append(std::string& out, char32_t cp);

} // namespace engine::utf8
