/*
 * Builds screen texts by filling keys in a template and by turning seconds into a clock reading.
 * The overloads that return a string end in the one that writes into a caller's string, so the
 * replacement rules live in one place.
 */
#include "game/ui/A.Format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace A {

namespace {

void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    // An empty key would match at every position.
    if (key.empty()) return;
    std::size_t at = text.find(key);
    while (at != std::string::npos) {
        text.replace(at, key.size(), value);
        // The search resumes behind the inserted value, so a value that contains its own key, such
        // as "a" replaced by "aa", does not loop forever.
        at = text.find(key, at + value.size());
    }
}

} // namespace

void Format(std::string& out, std::string_view format, std::span<const std::string_view> keyDatas) {
    out.assign(format);
    if (keyDatas.size() == 2) {
        // A single pair appends its value when the key is missing: "Best " + 7 gives "Best 7".
        if (!keyDatas[0].empty() && out.find(keyDatas[0]) != std::string::npos)
            ReplaceAll(out, keyDatas[0], keyDatas[1]);
        else
            out += keyDatas[1];
        return;
    }
    if (keyDatas.size() < 2) return;
    // Pairs work in order on the text so far, so a later key can also match inside a value
    // inserted earlier.
    for (std::size_t i = 0; i + 1 < keyDatas.size(); i += 2) ReplaceAll(out, keyDatas[i], keyDatas[i + 1]);
}

std::string Format(std::string_view format, std::span<const std::string_view> keyDatas) {
    std::string out;
    Format(out, format, keyDatas);
    return out;
}

std::string Format(std::string_view format, std::initializer_list<std::string_view> keyDatas) {
    return Format(format, std::span<const std::string_view>(keyDatas.begin(), keyDatas.size()));
}

long long TimeStrSeconds(float time) {
    // Whole seconds, rounded down; negative or non-finite times read as 0.
    return std::isfinite(time) && time > 0 ? static_cast<long long>(std::floor(time)) : 0;
}

std::string TimeStr(float time) {
    const long long total = TimeStrSeconds(time);
    long long seconds = total % 60;
    // Minutes wrap at the hour: 3725 s is 62 minutes and 5 seconds and reads "02:05". Both parts
    // stay below 60, so the text always fits the buffer.
    long long minutes = (total / 60) % 60;
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, seconds);
    return buffer;
}

} // namespace A
