#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine::utf8 {

namespace {

// Lower-case letters first .. last map to cp + delta; with `alternate` only every other code
// point from first does (the lower half of upper/lower pairs).
struct Span {
    char32_t first;
    char32_t last;
    std::int32_t delta;
    bool alternate;
};

// Sorted by first, never overlapping.
constexpr Span kSpans[] = {
    // Basic Latin and Latin-1 (micro sign to Greek mu, y with diaeresis to Extended-A)
    {0x0061, 0x007A, -32, false},
    {0x00B5, 0x00B5, 743, false},
    {0x00E0, 0x00F6, -32, false},
    {0x00F8, 0x00FE, -32, false},
    {0x00FF, 0x00FF, 121, false},
    // Latin Extended-A (dotless i to I, long s to S)
    {0x0101, 0x012F, -1, true},
    {0x0131, 0x0131, -232, false},
    {0x0133, 0x0137, -1, true},
    {0x013A, 0x0148, -1, true},
    {0x014B, 0x0177, -1, true},
    {0x017A, 0x017E, -1, true},
    {0x017F, 0x017F, -300, false},
    // Latin Extended-B
    {0x0180, 0x0180, 195, false},
    {0x0183, 0x0185, -1, true},
    {0x0188, 0x0188, -1, false},
    {0x018C, 0x018C, -1, false},
    {0x0192, 0x0192, -1, false},
    {0x0195, 0x0195, 97, false},
    {0x0199, 0x0199, -1, false},
    {0x019A, 0x019A, 163, false},
    {0x019E, 0x019E, 130, false},
    {0x01A1, 0x01A5, -1, true},
    {0x01A8, 0x01A8, -1, false},
    {0x01AD, 0x01AD, -1, false},
    {0x01B0, 0x01B0, -1, false},
    {0x01B4, 0x01B6, -1, true},
    {0x01B9, 0x01B9, -1, false},
    {0x01BD, 0x01BD, -1, false},
    {0x01BF, 0x01BF, 56, false},
    {0x01C5, 0x01C5, -1, false}, // the title-case digraphs go to their capitals too
    {0x01C6, 0x01C6, -2, false},
    {0x01C8, 0x01C8, -1, false},
    {0x01C9, 0x01C9, -2, false},
    {0x01CB, 0x01CB, -1, false},
    {0x01CC, 0x01CC, -2, false},
    {0x01CE, 0x01DC, -1, true},
    {0x01DD, 0x01DD, -79, false},
    {0x01DF, 0x01EF, -1, true},
    {0x01F2, 0x01F2, -1, false},
    {0x01F3, 0x01F3, -2, false},
    {0x01F5, 0x01F5, -1, false},
    {0x01F9, 0x021F, -1, true},
    {0x0223, 0x0233, -1, true},
    {0x023C, 0x023C, -1, false},
    {0x023F, 0x0240, 10815, false},
    {0x0242, 0x0242, -1, false},
    {0x0247, 0x024F, -1, true},
    // Greek (final sigma to Sigma, the accented vowels to their capitals)
    {0x0371, 0x0373, -1, true},
    {0x0377, 0x0377, -1, false},
    {0x037B, 0x037D, 130, false},
    {0x03AC, 0x03AC, -38, false},
    {0x03AD, 0x03AF, -37, false},
    {0x03B1, 0x03C1, -32, false},
    {0x03C2, 0x03C2, -31, false},
    {0x03C3, 0x03CB, -32, false},
    {0x03CC, 0x03CC, -64, false},
    {0x03CD, 0x03CE, -63, false},
    {0x03D0, 0x03D0, -62, false},
    {0x03D1, 0x03D1, -57, false},
    {0x03D5, 0x03D5, -47, false},
    {0x03D6, 0x03D6, -54, false},
    {0x03D7, 0x03D7, -8, false},
    {0x03D9, 0x03EF, -1, true},
    {0x03F0, 0x03F0, -86, false},
    {0x03F1, 0x03F1, -80, false},
    {0x03F2, 0x03F2, 7, false},
    {0x03F3, 0x03F3, -116, false},
    {0x03F5, 0x03F5, -96, false},
    {0x03F8, 0x03F8, -1, false},
    {0x03FB, 0x03FB, -1, false},
    // Cyrillic and its supplement
    {0x0430, 0x044F, -32, false},
    {0x0450, 0x045F, -80, false},
    {0x0461, 0x0481, -1, true},
    {0x048B, 0x04BF, -1, true},
    {0x04C2, 0x04CE, -1, true},
    {0x04CF, 0x04CF, -15, false},
    {0x04D1, 0x052F, -1, true},
    // Armenian
    {0x0561, 0x0586, -48, false},
    // Latin Extended Additional (Vietnamese and others)
    {0x1E01, 0x1E95, -1, true},
    {0x1E9B, 0x1E9B, -59, false},
    {0x1EA1, 0x1EFF, -1, true},
    // fullwidth Latin
    {0xFF41, 0xFF5A, -32, false},
};

constexpr bool Ordered() {
    for (std::size_t i = 0; i < std::size(kSpans); ++i)
        if (kSpans[i].last < kSpans[i].first || (i > 0 && kSpans[i - 1].last >= kSpans[i].first))
            return false;
    return true;
}
static_assert(Ordered(), "the spans are looked up by binary search");

} // namespace

char32_t ToUpper(char32_t cp) {
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    const Span* end = std::end(kSpans);
    const Span* s = std::upper_bound(std::begin(kSpans), end, cp,
                                     [](char32_t c, const Span& span) { return c < span.first; });
    if (s == std::begin(kSpans)) return cp;
    --s;
    if (cp > s->last || (s->alternate && (cp - s->first) % 2 != 0)) return cp;
    return static_cast<char32_t>(static_cast<std::int32_t>(cp) + s->delta);
}

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = Next(text, pos);
        const char32_t up = ToUpper(cp);
        // Unchanged code points, and malformed bytes (read as a replacement), go out as they came.
        if (up == cp)
            out.append(text.substr(start, pos - start));
        else
            Append(out, up);
    }
    return out;
}

} // namespace engine::utf8
