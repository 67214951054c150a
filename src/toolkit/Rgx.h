#pragma once

#include <string>
#include <string_view>
#include <vector>

// Regular expressions (ECMAScript syntax) and four stock patterns. Compiled patterns are kept,
// so a pattern used every frame is compiled once. A malformed pattern throws std::regex_error.
namespace Rgx {

inline const std::string Int = "[-+]?[0-9]+";
inline const std::string Float = "[-+]?[0-9]*\\.?[0-9]+";
inline const std::string EInFloat = "[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?";
inline const std::string HexColor = "#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))";

// Whether the pattern occurs somewhere in input.
bool IsMatch(std::string_view input, const std::string& pattern);
std::string Replace(std::string_view input, const std::string& pattern, const std::string& replacement);
// The pieces between the matches, empty ones included ("a,,b" at "," gives a, "", b).
std::vector<std::string> Split(std::string_view input, const std::string& pattern);

} // namespace Rgx
