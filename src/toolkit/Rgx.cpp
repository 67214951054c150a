/*
 * Tests, replaces and splits text by regular expression, with every operation fetching its
 * compiled pattern from one map that lives as long as the program.
 */
#include "toolkit/Rgx.h"

#include <map>
#include <regex>

namespace Rgx {

namespace {

const std::regex& Compiled(const std::string& pattern) {
    static std::map<std::string, std::regex, std::less<>> cache;
    // Entries are never erased and std::map insertions do not move them, so the returned reference
    // stays valid.
    auto it = cache.find(pattern);
    if (it == cache.end()) it = cache.emplace(pattern, std::regex(pattern)).first;
    return it->second;
}

} // namespace

bool IsMatch(std::string_view input, const std::string& pattern) {
    return std::regex_search(input.begin(), input.end(), Compiled(pattern));
}

std::string Replace(std::string_view input, const std::string& pattern, const std::string& replacement) {
    return std::regex_replace(std::string(input), Compiled(pattern), replacement);
}

std::vector<std::string> Split(std::string_view input, const std::string& pattern) {
    std::vector<std::string> out;
    const std::regex& re = Compiled(pattern);
    auto from = input.begin();
    for (std::cregex_iterator it(input.data(), input.data() + input.size(), re), end; it != end; ++it) {
        if (it->length(0) == 0) continue; // an empty match splits nothing
        // position(0) counts from input.data(), so it is also the offset from input.begin().
        auto at = input.begin() + it->position(0);
        out.emplace_back(from, at);
        from = at + it->length(0);
    }
    // The tail is added even without a match, so empty input gives one empty piece.
    out.emplace_back(from, input.end());
    return out;
}

} // namespace Rgx
