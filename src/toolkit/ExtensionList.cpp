/*
 * Filters texts into new vectors and leaves the input as it is; RmvSpcStr joins the result of
 * RmvSpc.
 */
#include "toolkit/ExtensionList.h"

#include "toolkit/ExtensionString.h"

namespace ExtensionList {

std::vector<std::string> RmvNull(std::span<const std::string> a) {
    std::vector<std::string> out;
    for (const std::string& s : a)
        if (!s.empty()) out.push_back(s);
    return out;
}

std::vector<std::string> RmvSpc(std::span<const std::string> a) {
    std::vector<std::string> out;
    for (const std::string& s : a)
        if (!s.empty()) out.push_back(ExtensionString::RmvWhiteSpace(s));
    return out;
}

std::string RmvSpcStr(std::span<const std::string> a, std::string_view separator) {
    std::string out;
    // A flag is needed because testing out for emptiness would miss an empty first item: {" ",
    // "b"} gives ", b" with the default separator.
    bool first = true;
    for (const std::string& s : RmvSpc(a)) {
        if (!first) out += separator;
        out += s;
        first = false;
    }
    return out;
}

} // namespace ExtensionList
