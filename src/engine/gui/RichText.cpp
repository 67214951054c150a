/*
 * Splits marked-up text into byte ranges of one style each, leaving the recognised tags outside
 * them. Parse collects the well-formed tags through ReadTag, pairs opens with closes on a stack,
 * then walks the tags again with a stack of styles and emits the text between the paired ones.
 * Pairing has to be complete before anything is emitted, because whether an open tag is hidden
 * depends on a close further on. The working buffers are kept per thread and cleared on each call,
 * and the views in them point into the caller's text.
 */
#include "engine/gui/RichText.h"

#include <charconv>
#include <cstdint>

namespace engine {

namespace {

enum class TagKind : std::uint8_t { Bold, Italic, Size, Color };

// In "a<b>c" the tag has begin 1 and end 4, so end is where the text goes on. ReadTag leaves
// matched false; only the pairing in Parse sets it.
struct Tag {
    std::size_t begin, end; // the whole tag, '<' to '>' inclusive
    TagKind kind;
    bool open;
    bool matched;
    std::string_view value;
};

// The value of one hex digit in either case, or -1, which callers must test before combining
// digits.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds the ASCII case of a only, so b has to be lower case already, as the tag names and the
// colour table are.
bool Equals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// Reads the tag starting at text[at] == '<'; false when it is no tag of the markup.
bool ReadTag(std::string_view text, std::size_t at, Tag& tag) {
    // A '<' before the '>' makes this no tag; stopping there keeps the scan linear (each
    // candidate looks only as far as the next one).
    std::size_t close = text.find_first_of("<>", at + 1);
    if (close == std::string_view::npos || text[close] == '<') return false;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // The fields are filled before the checks below are through, so the tag means something only
    // when the result is true.
    tag.begin = at;
    tag.end = close + 1;
    tag.matched = false;
    tag.open = true;
    if (!body.empty() && body[0] == '/') {
        tag.open = false;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    if (std::size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // Strips one pair of equal quotes, so size="20" yields 20. The length test keeps a lone
        // quote character from counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    // The name is compared whole, without trimming: "<b >" is ordinary text.
    if (Equals(name, "b"))
        tag.kind = TagKind::Bold;
    else if (Equals(name, "i"))
        tag.kind = TagKind::Italic;
    else if (Equals(name, "size"))
        tag.kind = TagKind::Size;
    else if (Equals(name, "color"))
        tag.kind = TagKind::Color;
    else
        return false;
    const bool wantsValue = tag.kind == TagKind::Size || tag.kind == TagKind::Color;
    // A closing tag takes no '=' at all. The size comparison catches "</b=>", whose value is empty
    // but whose name is shorter than the body.
    if (!tag.open) return value.empty() && name.size() == body.size();
    // The name is shorter than the body exactly when there was an '='. This turns away both
    // "<b=1>" and "<size>".
    if (wantsValue != (name.size() != body.size())) return false;
    if (wantsValue && value.empty()) return false;
    // The whole value must be a positive number that fits an int, so "12px", "0" and "-3" make the
    // tag plain text. Parse relies on this when it reads the number again without checking.
    if (tag.kind == TagKind::Size) {
        int n = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (ec != std::errc() || p != value.data() + value.size() || n <= 0) return false;
    }
    tag.value = value;
    return true;
}

} // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        float c[4] = {1, 1, 1, 1};
        // Each step reads the two digits after i: "#ff8000" gives 255, 128 and 0, so about (1,
        // 0.502, 0), with alpha left at 1. The colour is stored only after all digits have passed,
        // which keeps out untouched on failure.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            int hi = Hex(v[i + 1]), lo = i + 2 < v.size() ? Hex(v[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    struct Named {
        std::string_view name;
        std::uint32_t rgb;
    };
    static constexpr Named kNames[] = {
        {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
        {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
        {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
        {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
        {"white", 0xffffff},  {"yellow", 0xffff00},
    };
    // Named colours are opaque. For orange, 0xffa500, the shifts give 255, 165 and 0, so about (1,
    // 0.647, 0).
    for (const Named& n : kNames)
        if (Equals(v, n.name)) {
            out = Color(static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f,
                        static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                        static_cast<float>(n.rgb & 0xff) / 255.0f, 1);
            return true;
        }
    return false;
}

void RichText::Parse(std::string_view text, bool rich, const RichSpan& base, std::vector<RichSpan>& out) {
    out.clear();
    auto emit = [&](std::size_t b, std::size_t e, const RichSpan& style) {
        // Neighbouring tags such as "<b><i>" have no text between them and yield no run; an empty
        // text yields none either.
        if (e <= b) return;
        if (!out.empty() && out.back().end == b) {
            const RichSpan& l = out.back();
            if (l.size == style.size && l.color == style.color && l.bold == style.bold &&
                l.italic == style.italic) {
                out.back().end = e;
                return;
            }
        }
        // The range in the style passed in is overwritten, so whatever begin and end the base
        // carries has no effect.
        RichSpan s = style;
        s.begin = b, s.end = e;
        out.push_back(s);
    };
    if (!rich) {
        emit(0, text.size(), base);
        return;
    }

    // Tags, then matching them as a stack; unmatched ones stay text.
    thread_local std::vector<Tag> tags;
    // Indices into tags of the opens still waiting for a close, the innermost last.
    thread_local std::vector<std::size_t> stack;
    tags.clear();
    stack.clear();
    for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        Tag t{};
        if (!ReadTag(text, i, t)) continue;
        tags.push_back(t);
        // The loop searches from i + 1, which is now the first character after the tag. After a
        // rejected '<' it goes on from the very next character, so "<<b>" still finds the bold
        // tag.
        i = t.end - 1;
    }
    // Open tags of each kind on the stack: a close with none to match skips the search, and a
    // search pops what it passes, so matching stays linear.
    std::size_t openOfKind[4] = {};
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const std::size_t kind = static_cast<std::size_t>(tags[k].kind);
        if (tags[k].open) {
            stack.push_back(k);
            ++openOfKind[kind];
            continue;
        }
        if (openOfKind[kind] == 0) continue;
        for (std::size_t j = stack.size(); j-- > 0;) {
            if (tags[stack[j]].kind != tags[k].kind) continue;
            // In "<b>x<i>y</b>z</i>" the </b> pairs with <b> and drops the <i> above it, so the
            // later </i> finds no open italic and stays text. The result is "x<i>y" in bold, then
            // "z</i>" plain. Matched tags therefore always nest properly, which the style stack
            // below depends on.
            tags[stack[j]].matched = tags[k].matched = true;
            // Opens above it stay unclosed.
            for (std::size_t p = j; p < stack.size(); ++p)
                --openOfKind[static_cast<std::size_t>(tags[stack[p]].kind)];
            stack.resize(j);
            break;
        }
    }

    thread_local std::vector<RichSpan> styles;
    styles.clear();
    styles.push_back(base);
    std::size_t pos = 0;
    for (const Tag& t : tags) {
        // pos is not moved here, so an unmatched tag becomes part of the run around it.
        if (!t.matched) continue;
        emit(pos, t.begin, styles.back());
        pos = t.end;
        if (!t.open) {
            if (styles.size() > 1) styles.pop_back();
            continue;
        }
        // Starts from a copy of the enclosing style, so nested tags add up and a close only has to
        // pop.
        RichSpan s = styles.back();
        switch (t.kind) {
        case TagKind::Bold:
            s.bold = true;
            break;
        case TagKind::Italic:
            s.italic = true;
            break;
        case TagKind::Size:
            std::from_chars(t.value.data(), t.value.data() + t.value.size(), s.size);
            break;
        case TagKind::Color:
            // An unknown colour keeps the enclosing one, yet the style is still pushed so that the
            // closing tag has its own entry to pop.
            ParseColor(t.value, s.color);
            break;
        }
        styles.push_back(s);
    }
    emit(pos, text.size(), styles.back());
}

} // namespace engine
