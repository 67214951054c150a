#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The text helpers of A that every formatted screen text goes through.
namespace A {

// Fills placeholders. keyDatas is read as (key, value) pairs. With exactly one pair the value
// replaces every occurrence of the key, or is appended when the key does not occur. With fewer
// than two texts the format comes back unchanged. With more, each complete pair replaces its
// key where it occurs (missing keys are skipped, a trailing odd text is ignored).
std::string Format(std::string_view format, std::span<const std::string_view> keyDatas);
std::string Format(std::string_view format, std::initializer_list<std::string_view> keyDatas);
// The same written into out, reusing its storage (for texts rebuilt every frame). format must
// not view out itself.
void Format(std::string& out, std::string_view format, std::span<const std::string_view> keyDatas);

// Minutes and seconds of the whole seconds of time, "mm:ss"; the hours are dropped
// (65.7 gives "01:05", 3600 gives "00:00").
std::string TimeStr(float time);
// The whole seconds TimeStr shows for `time`.
long long TimeStrSeconds(float time);

} // namespace A
