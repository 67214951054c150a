/*
 * Cuts, tests and rewrites text, giving results as new strings and leaving the argument untouched.
 * The cutting functions share one range check, which throws before a position or count is cast to
 * an unsigned size. The pattern functions hand their work to Rgx, and the prefix and suffix
 * replacements return a plain copy when nothing matches.
 */
#include "toolkit/ExtensionString.h"

#include "toolkit/Rgx.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ExtensionString {

namespace {

bool IsSpace(char c) {
    // isspace is undefined for negative values other than EOF, which a signed char holds for bytes
    // above 127, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The sum is taken in long long, so two large ints cannot overflow past the check. idx equal to
// the length with n = 0 passes and yields an empty text.
void CheckRange(std::string_view a, long long idx, long long n, const char* what) {
    if (idx < 0 || n < 0 || idx + n > static_cast<long long>(a.size()))
        throw std::out_of_range(std::string(what) + ": range outside the text");
}

} // namespace

std::string SubStr(std::string_view a, int idx, int n) {
    CheckRange(a, idx, n, "SubStr");
    return std::string(a.substr(static_cast<std::size_t>(idx), static_cast<std::size_t>(n)));
}

std::string SubStr(std::string_view a, int idx) {
    CheckRange(a, idx, 0, "SubStr");
    return std::string(a.substr(static_cast<std::size_t>(idx)));
}

std::string SubStrLast(std::string_view a, int idx, int lastIdx) {
    // For "abcdef" with 1 and 2 this is 6 - 1 - 2 = 3, giving "bcd". Cuts that overlap make n
    // negative, which CheckRange rejects.
    const long long n = static_cast<long long>(a.size()) - idx - lastIdx;
    CheckRange(a, idx, n, "SubStrLast");
    return std::string(a.substr(static_cast<std::size_t>(idx), static_cast<std::size_t>(n)));
}

bool Contains(std::string_view a, std::span<const std::string> arr) {
    return std::find(arr.begin(), arr.end(), a) != arr.end();
}

std::string RmvWhiteSpace(std::string_view a) {
    std::string out;
    out.reserve(a.size());
    for (char c : a)
        if (!IsSpace(c)) out += c;
    return out;
}

std::vector<std::string> RgxSplit(std::string_view a, const std::string& pattern) {
    return Rgx::Split(a, pattern);
}
bool RgxIsMatch(std::string_view a, const std::string& pattern) {
    return Rgx::IsMatch(a, pattern);
}
std::string RgxReplace(std::string_view a, const std::string& pattern, const std::string& replacement) {
    return Rgx::Replace(a, pattern, replacement);
}
std::vector<std::string> RgxSplitWord(std::string_view a) {
    return Rgx::Split(a, "\\W+");
}

bool IsNullOrEmpty(std::string_view a) {
    return a.empty();
}
bool IsNullOrEmpty(const char* a) {
    return !a || !*a;
}
bool IsNullOrWhiteSpace(std::string_view a) {
    // all_of is true for an empty range, so empty text needs no test of its own.
    return std::all_of(a.begin(), a.end(), IsSpace);
}
bool IsNullOrWhiteSpace(const char* a) {
    return !a || IsNullOrWhiteSpace(std::string_view(a));
}

std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    // An empty oldStr matches every text, so newStr is then simply put in front.
    if (!a.starts_with(oldStr)) return std::string(a);
    return std::string(newStr) + std::string(a.substr(oldStr.size()));
}

std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    if (!a.ends_with(oldStr)) return std::string(a);
    return std::string(a.substr(0, a.size() - oldStr.size())) + std::string(newStr);
}

std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    // The ending is tested on the result of the first replacement: "a" with oldStr "a" and newStr
    // "ba" becomes "ba", then "bba".
    return RplEndWth(RplStaWth(a, oldStr, newStr), oldStr, newStr);
}

} // namespace ExtensionString
