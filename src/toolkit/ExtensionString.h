#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text operations. Positions and counts out of the text's range throw std::out_of_range.
// C++ texts cannot be missing; a null C string counts as missing where that matters.
namespace ExtensionString {

std::string SubStr(std::string_view a, int idx, int n); // the n characters from idx
std::string SubStr(std::string_view a, int idx);        // from idx to the end
// a without its first idx and its last lastIdx characters.
std::string SubStrLast(std::string_view a, int idx, int lastIdx);
// Whether arr holds a text equal to a.
bool Contains(std::string_view a, std::span<const std::string> arr);
inline bool Contains(std::string_view a, const std::vector<std::string>& arr) {
    return Contains(a, std::span<const std::string>(arr));
}
// a with every run of white space removed.
std::string RmvWhiteSpace(std::string_view a);
std::vector<std::string> RgxSplit(std::string_view a, const std::string& pattern);
bool RgxIsMatch(std::string_view a, const std::string& pattern);
std::string RgxReplace(std::string_view a, const std::string& pattern, const std::string& replacement);
// a split at every run of non-word characters.
std::vector<std::string> RgxSplitWord(std::string_view a);
bool IsNullOrEmpty(std::string_view a);
bool IsNullOrEmpty(const char* a);
// Missing, empty or only white space.
bool IsNullOrWhiteSpace(std::string_view a);
bool IsNullOrWhiteSpace(const char* a);
// If a starts with oldStr: newStr followed by the rest of a; else a.
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
// If a ends with oldStr: a without that ending, followed by newStr; else a.
std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
// RplEndWth of RplStaWth.
std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);

} // namespace ExtensionString
