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

// The upper-case form of a letter by the standard one-to-one mapping, the same whatever the
// locale; covers Latin (basic, Latin-1, Extended-A and -B, Extended Additional), Greek,
// Cyrillic, Armenian and the fullwidth Latin letters. Other code points, and letters with no
// single upper-case form (such as "ß"), come back unchanged.
char32_t ToUpper(char32_t cp);

// Every letter of the text upper-cased as above; everything else, malformed bytes included,
// is kept byte for byte.
std::string ToUpper(std::string_view text);

} // namespace engine::utf8
