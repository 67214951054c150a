/*
 * Turns numbers, vectors and colours into text and back, and converts between the numeric types.
 * The vector and colour parsers share ParsePieces, which cuts the text at commas and hands each
 * piece to ParseFloat or ParseInt. The single-number reads use the same two functions but answer a
 * failure with 0 where ParsePieces throws. Hex colours take their own path: a search for enough
 * digits, then a strict parse of the whole text. Nothing here keeps state between calls.
 */
#include "game/core/ExtensionTypeCast.h"

#include "engine/math/NumberText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ExtensionTypeCast {

namespace {

// Tests the six ASCII blanks directly; std::isspace would depend on the locale and is undefined
// for a negative char.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the same characters, so the caller's text must outlive it. A text of
// blanks becomes empty, which the number parsers reject.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading '+'; a number text may have one.
std::string_view DropPlus(std::string_view s) {
    // The plus stays when another sign follows, so "+-5" fails in from_chars instead of reading as
    // -5. A lone "+" stays and fails too.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

// Succeeds only when the whole trimmed piece is one number; exponents such as "1e3" are accepted.
// After a failure out can still hold a parsed beginning ("1.5x" leaves 1.5 there), so callers must
// go by the returned flag.
bool ParseFloat(std::string_view s, float& out) {
    s = DropPlus(Trim(s));
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
    s = DropPlus(Trim(s));
    if (s.empty()) return false;
    // A value beyond the range of int sets ec, and "3.5" stops at the point before the end, so
    // both are failures.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits the text between the enclosing prefix and suffix (removed only when both are there) at
// commas and parses the first n pieces; missing pieces stay 0.
template <class N, size_t Count>
void ParsePieces(std::string_view s, std::string_view prefix, N (&out)[Count], const char* what) {
    // Blanks outside the brackets are not trimmed first: with " (1, 2)" the prefix does not match,
    // the bracket stays in the first piece and that piece throws.
    if (s.size() >= prefix.size() + 1 && s.starts_with(prefix) && s.ends_with(')'))
        s = s.substr(prefix.size(), s.size() - prefix.size() - 1);
    for (size_t i = 0; i < Count; ++i) out[i] = 0;
    size_t i = 0;
    // Stops after Count pieces without looking at the rest: "(1, 2, 3)" read into two slots gives
    // 1 and 2.
    while (i < Count) {
        size_t comma = s.find(',');
        // Without a comma find gives npos, and substr then takes everything that is left.
        std::string_view piece = s.substr(0, comma);
        bool ok;
        if constexpr (std::is_same_v<N, int>)
            ok = ParseInt(piece, out[i]);
        else
            ok = ParseFloat(piece, out[i]);
        // An empty piece is not a missing one: "(1)" leaves the second component 0, but "(1,)"
        // throws because a piece is expected after the comma.
        if (!ok)
            throw std::invalid_argument(std::string("input string was not in a correct format: '") +
                                        std::string(piece) + "' in a " + what + " text");
        ++i;
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
}

// Truncation toward zero; out-of-range values saturate and NaN gives 0 instead of undefined behaviour.
int Trunc(float v) {
    if (std::isnan(v)) return 0;
    // As a float this literal rounds up to 2147483648, the first value int cannot hold, so >= is
    // needed before the cast below.
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return int(v);
}

std::string IntText(int v) {
    return std::to_string(v);
}

std::string Fixed3(float v) {
    // The longest finite float needs 44 characters: a sign, 39 digits, the point and three
    // decimals.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    return ec == std::errc() ? std::string(buf, end) : std::string("0.000");
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
bool ParseHtmlColor(std::string_view s, engine::Color& out) {
    if (s.empty() || s[0] != '#') return false;
    s.remove_prefix(1);
    for (char c : s)
        if (HexDigit(c) < 0) return false;
    // Alpha starts at 255, so the forms without an alpha digit come out opaque.
    int ch[4] = {0, 0, 0, 255};
    if (s.size() == 3 || s.size() == 4) {
        // Multiplying by 17 repeats the digit: F is 15, and 15 * 17 = 255, the same as FF.
        for (size_t i = 0; i < s.size(); ++i) ch[i] = HexDigit(s[i]) * 17;
    } else if (s.size() == 6 || s.size() == 8) {
        for (size_t i = 0; i < s.size() / 2; ++i) ch[i] = HexDigit(s[2 * i]) * 16 + HexDigit(s[2 * i + 1]);
    } else {
        return false;
    }
    out = engine::Color(ch[0] / 255.0f, ch[1] / 255.0f, ch[2] / 255.0f, ch[3] / 255.0f);
    return true;
}

// Scales a channel to a byte and clamps it, so the result has two digits for any input. For
// example 0.5 * 255 = 127.5 rounds to the even 128, which is "80".
std::string Hex2(float channel) {
    float v = std::nearbyint(channel * 255.0f);     // ties to even
    int byte = v > 255 ? 255 : v >= 0 ? int(v) : 0; // NaN compares false both ways: 0
    static const char* digits = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 15]};
}

} // namespace

std::string Str(float value) {
    return engine::NumberText::General(value);
}

std::string Str(const engine::Vector2& v) {
    return "(" + Str(v.x) + ", " + Str(v.y) + ")";
}
std::string Str(const engine::Vector2Int& v) {
    return "(" + IntText(v.x) + ", " + IntText(v.y) + ")";
}
std::string Str(const engine::Vector3& v) {
    return "(" + Str(v.x) + ", " + Str(v.y) + ", " + Str(v.z) + ")";
}
std::string Str(const engine::Vector3Int& v) {
    return "(" + IntText(v.x) + ", " + IntText(v.y) + ", " + IntText(v.z) + ")";
}
std::string Str(const engine::Vector4& v) {
    return "(" + Str(v.x) + ", " + Str(v.y) + ", " + Str(v.z) + ", " + Str(v.w) + ")";
}
std::string Str(const engine::Color& c) {
    // Three decimals are coarser than a float but enough to recover a byte: 100/255 becomes 0.392,
    // and 0.392 * 255 = 99.96 rounds back to 100.
    return "RGBA(" + Fixed3(c.r) + ", " + Fixed3(c.g) + ", " + Fixed3(c.b) + ", " + Fixed3(c.a) + ")";
}

// Hex2 clamps each channel, so the text has exactly six or eight digits and HexCol can read it
// back.
std::string HexStr(const engine::Color& c, bool isA, bool isSharp) {
    std::string s = isSharp ? "#" : "";
    s += Hex2(c.r) + Hex2(c.g) + Hex2(c.b);
    if (isA) s += Hex2(c.a);
    return s;
}

// The array's length tells ParsePieces how many components to read, and its element type selects
// the float or int parser. The other parsers below work the same way.
engine::Vector2 V2(std::string_view text) {
    float p[2];
    ParsePieces(text, "(", p, "vector");
    return engine::Vector2(p[0], p[1]);
}
engine::Vector2Int V2I(std::string_view text) {
    int p[2];
    ParsePieces(text, "(", p, "vector");
    return engine::Vector2Int(p[0], p[1]);
}
engine::Vector3 V3(std::string_view text) {
    float p[3];
    ParsePieces(text, "(", p, "vector");
    return engine::Vector3(p[0], p[1], p[2]);
}
engine::Vector3Int V3I(std::string_view text) {
    int p[3];
    ParsePieces(text, "(", p, "vector");
    return engine::Vector3Int(p[0], p[1], p[2]);
}
engine::Vector4 V4(std::string_view text) {
    float p[4];
    ParsePieces(text, "(", p, "vector");
    return engine::Vector4(p[0], p[1], p[2], p[3]);
}
// A missing alpha is 0 here like any missing piece, so "RGBA(1, 0, 0)" is transparent, unlike a
// hex text without alpha.
engine::Color Col(std::string_view text) {
    float p[4];
    ParsePieces(text, "RGBA(", p, "colour");
    return engine::Color(p[0], p[1], p[2], p[3]);
}

engine::Color HexCol(std::string_view text) {
    // Six hex digits in a row anywhere is what the pattern #?([0-9A-F]{6}|[0-9A-F]{8}) finds.
    int run = 0;
    // The search only decides whether to try: "#FFF" has no run of six and gives none, while
    // "x112233" passes the search but fails in ParseHtmlColor, as do seven digits.
    bool found = false;
    for (char c : text) {
        run = HexDigit(c) >= 0 ? run + 1 : 0;
        if (run >= 6) found = true;
    }
    engine::Color none(0, 0, 0, 0);
    if (!found) return none;
    std::string s(text);
    if (!s.starts_with('#')) s.insert(s.begin(), '#');
    engine::Color c;
    return ParseHtmlColor(s, c) ? c : none;
}

// The whole text must be an integer: "3.7" gives 0, not 3.
int I(std::string_view text) {
    int v = 0;
    return ParseInt(text, v) ? v : 0;
}

float F(std::string_view text) {
    float v = 0;
    // The flag decides, not v, which may hold the beginning of a malformed text.
    return ParseFloat(text, v) ? v : 0.0f;
}

// A float holds integers exactly only up to 16777216 in magnitude; larger components may be
// rounded.
engine::Vector2 V2(const engine::Vector2Int& v) {
    return engine::Vector2(float(v.x), float(v.y));
}
engine::Vector2 V2(const engine::Vector3& v) {
    return engine::Vector2(v.x, v.y);
}
engine::Vector2 V2(const engine::Vector3Int& v) {
    return engine::Vector2(float(v.x), float(v.y));
}
engine::Vector2 V2(const engine::Vector4& v) {
    return engine::Vector2(v.x, v.y);
}
// Truncation is not rounding down: (-1.7, 2.9) becomes (-1, 2). The other float to integer vector
// conversions use Trunc as well.
engine::Vector2Int V2I(const engine::Vector2& v) {
    return engine::Vector2Int(Trunc(v.x), Trunc(v.y));
}
engine::Vector2Int V2I(const engine::Vector3& v) {
    return engine::Vector2Int(Trunc(v.x), Trunc(v.y));
}
engine::Vector2Int V2I(const engine::Vector3Int& v) {
    return engine::Vector2Int(v.x, v.y);
}
engine::Vector2Int V2I(const engine::Vector4& v) {
    return engine::Vector2Int(Trunc(v.x), Trunc(v.y));
}
engine::Vector3 V3(const engine::Vector2& v) {
    return engine::Vector3(v.x, v.y, 0);
}
engine::Vector3 V3(const engine::Vector2Int& v) {
    return engine::Vector3(float(v.x), float(v.y), 0);
}
engine::Vector3 V3(const engine::Vector3Int& v) {
    return engine::Vector3(float(v.x), float(v.y), float(v.z));
}
engine::Vector3 V3(const engine::Vector4& v) {
    return engine::Vector3(v.x, v.y, v.z);
}
engine::Vector3Int V3I(const engine::Vector2& v) {
    return engine::Vector3Int(Trunc(v.x), Trunc(v.y), 0);
}
engine::Vector3Int V3I(const engine::Vector2Int& v) {
    return engine::Vector3Int(v.x, v.y, 0);
}
engine::Vector3Int V3I(const engine::Vector3& v) {
    return engine::Vector3Int(Trunc(v.x), Trunc(v.y), Trunc(v.z));
}
engine::Vector3Int V3I(const engine::Vector4& v) {
    return engine::Vector3Int(Trunc(v.x), Trunc(v.y), Trunc(v.z));
}
engine::Vector4 V4(const engine::Vector2& v) {
    return engine::Vector4(v.x, v.y, 0, 0);
}
engine::Vector4 V4(const engine::Vector2Int& v) {
    return engine::Vector4(float(v.x), float(v.y), 0, 0);
}
engine::Vector4 V4(const engine::Vector3& v) {
    return engine::Vector4(v.x, v.y, v.z, 0);
}
engine::Vector4 V4(const engine::Vector3Int& v) {
    return engine::Vector4(float(v.x), float(v.y), float(v.z), 0);
}
engine::Vector4 V4(const engine::Color& c) {
    return engine::Vector4(c.r, c.g, c.b, c.a);
}
// Copies the components unclamped, so values outside 0 to 1 survive until something such as Hex2
// limits them.
engine::Color Col(const engine::Vector4& v) {
    return engine::Color(v.x, v.y, v.z, v.w);
}

int Sign(bool value) {
    return value ? 1 : -1;
}
int I(bool value) {
    return value ? 1 : 0;
}
float F(bool value) {
    return value ? 1.0f : 0.0f;
}
// Zero counts as positive, so the result is never 0 and can serve as a factor.
int Sign(int value) {
    return value < 0 ? -1 : 1;
}
float F(int value) {
    return float(value);
}
// NaN fails the comparison and gives -1.
int Sign(float value) {
    return value >= 0 ? 1 : -1;
}
int I(float value) {
    return Trunc(value);
}

::Tf Tf(const engine::Transform& transform, engine::Transform::Space spc) {
    // The leading :: is needed because inside this namespace Tf names the function, not the record
    // type.
    if (spc == engine::Transform::Space::World)
        return ::Tf(transform.Position(), transform.Rotation(), transform.LossyScale());
    return ::Tf(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

} // namespace ExtensionTypeCast
