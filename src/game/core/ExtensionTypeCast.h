#pragma once

#include "engine/core/Transform.h"
#include "game/core/Data.h"
#include "toolkit/Tf.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Typed reads of the stored values and the text and number conversions the store (and the rest
// of the game) uses. Float to integer always truncates toward zero; components a source lacks
// are 0.
//
// Errors: a vector or colour text with a piece that is not a number throws std::invalid_argument
// (a format error); I(text), F(text) and HexCol never throw and give 0 or transparent black.
namespace ExtensionTypeCast {

// Reads of Data values, each ExtensionData::Get with the named type.
bool B(Data key);
int I(Data key);
float F(Data key);
std::string Str(Data key);
engine::Vector2 V2(Data key);
engine::Vector2Int V2I(Data key);
engine::Vector3 V3(Data key);
engine::Vector3Int V3I(Data key);
engine::Vector4 V4(Data key);
engine::Color Col(Data key);

// Texts. A vector text is "(x, y[, z[, w]])", floats in their default text form, integers in
// plain decimal; a colour text is "RGBA(r, g, b, a)" with three decimals each.
std::string Str(float value); // the default text form of a float
std::string Str(const engine::Vector2& v);
std::string Str(const engine::Vector2Int& v);
std::string Str(const engine::Vector3& v);
std::string Str(const engine::Vector3Int& v);
std::string Str(const engine::Vector4& v);
std::string Str(const engine::Color& c);
// Upper-case "RRGGBBAA" (or "RRGGBB" without alpha), "#" in front if isSharp.
std::string HexStr(const engine::Color& c, bool isA = true, bool isSharp = true);

// Parsers: "(" and ")" are dropped only when both are there ("RGBA(" and ")" for colours); the
// rest is split at commas; missing pieces give 0; blanks around a piece are accepted.
engine::Vector2 V2(std::string_view text);
engine::Vector2Int V2I(std::string_view text);
engine::Vector3 V3(std::string_view text);
engine::Vector3Int V3I(std::string_view text);
engine::Vector4 V4(std::string_view text);
engine::Color Col(std::string_view text);
// The colour of a text holding six or eight hex digits (RRGGBB, RRGGBBAA, "#" optional);
// otherwise (0, 0, 0, 0).
engine::Color HexCol(std::string_view text);
int I(std::string_view text);   // 0 when not a 32-bit integer
float F(std::string_view text); // 0 when not a number
// Literals would otherwise pick the bool overloads.
inline int I(const char* text) {
    return I(std::string_view(text));
}
inline float F(const char* text) {
    return F(std::string_view(text));
}

// Vector conversions.
engine::Vector2 V2(const engine::Vector2Int& v);
engine::Vector2 V2(const engine::Vector3& v);
engine::Vector2 V2(const engine::Vector3Int& v);
engine::Vector2 V2(const engine::Vector4& v);
engine::Vector2Int V2I(const engine::Vector2& v);
engine::Vector2Int V2I(const engine::Vector3& v);
engine::Vector2Int V2I(const engine::Vector3Int& v);
engine::Vector2Int V2I(const engine::Vector4& v);
engine::Vector3 V3(const engine::Vector2& v);
engine::Vector3 V3(const engine::Vector2Int& v);
engine::Vector3 V3(const engine::Vector3Int& v);
engine::Vector3 V3(const engine::Vector4& v);
engine::Vector3Int V3I(const engine::Vector2& v);
engine::Vector3Int V3I(const engine::Vector2Int& v);
engine::Vector3Int V3I(const engine::Vector3& v);
engine::Vector3Int V3I(const engine::Vector4& v);
engine::Vector4 V4(const engine::Vector2& v);
engine::Vector4 V4(const engine::Vector2Int& v);
engine::Vector4 V4(const engine::Vector3& v);
engine::Vector4 V4(const engine::Vector3Int& v);
engine::Vector4 V4(const engine::Color& c);
engine::Color Col(const engine::Vector4& v);

// Numbers.
int Sign(bool value); // +1 / -1
int I(bool value);    // 1 / 0
float F(bool value);  // 1 / 0
int Sign(int value);  // -1 if negative, else +1
float F(int value);
int Sign(float value); // +1 if >= 0 (so -0 gives +1), else -1
int I(float value);    // truncated toward zero

// The transform as a record: its local position, rotation and scale (Self), or its world
// position, rotation and lossy scale (World).
::Tf Tf(const engine::Transform& transform, engine::Transform::Space spc = engine::Transform::Space::Self);

// Collections.
template <class T> std::vector<T> Lis(std::span<const T> array) {
    return std::vector<T>(array.begin(), array.end());
}
template <class T, std::size_t N> std::vector<T> Lis(const std::array<T, N>& array) {
    return std::vector<T>(array.begin(), array.end());
}
template <class T, std::size_t N> std::vector<T> Lis(const T (&array)[N]) {
    return std::vector<T>(array, array + N);
}
template <class T> std::vector<T> Arr(const std::vector<T>& list) {
    return list;
}

namespace detail {
inline std::string ItemText(const std::string& s) {
    return s;
}
inline std::string ItemText(const char* s) {
    return s;
}
inline std::string ItemText(bool b) {
    return b ? "True" : "False";
}
template <class T> std::string ItemText(const T& item) {
    if constexpr (std::is_integral_v<T>)
        return std::to_string(item);
    else
        return Str(item);
}
} // namespace detail

// The items' texts joined with the separator.
template <class T> std::string Str(std::span<const T> items, std::string_view separator = ", ") {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) text += separator;
        text += detail::ItemText(items[i]);
    }
    return text;
}
template <class T> std::string Str(const std::vector<T>& items, std::string_view separator = ", ") {
    return Str(std::span<const T>(items), separator);
}

} // namespace ExtensionTypeCast
