// Rich text: the runs cover the text in order without overlap, tags that are hidden are whole
// tags of the markup, and a text without '<' is one plain run.
#include "FuzzCheck.h"

#include "engine/gui/RichText.h"

#include <cstdint>
#include <string_view>
#include <vector>

using engine::RichSpan;
using engine::RichText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    RichSpan base;
    base.size = 20;
    std::vector<RichSpan> spans;
    RichText::Parse(text, true, base, spans);
    std::size_t at = 0;
    for (const RichSpan& s : spans) {
        FUZZ_CHECK(s.begin >= at && s.begin < s.end && s.end <= text.size());
        // What lies between two runs is hidden markup: it starts with '<' and ends with '>'.
        if (s.begin > at) FUZZ_CHECK(text[at] == '<' && text[s.begin - 1] == '>');
        FUZZ_CHECK(s.size > 0);
        at = s.end;
    }
    if (at < text.size()) FUZZ_CHECK(text[at] == '<' && text.back() == '>');
    if (text.find('<') == std::string_view::npos)
        FUZZ_CHECK(text.empty() ? spans.empty() : spans.size() == 1 && spans[0].end == text.size());

    std::vector<RichSpan> plain;
    RichText::Parse(text, false, base, plain);
    FUZZ_CHECK(text.empty() ? plain.empty() : plain.size() == 1 && plain[0].end == text.size());
    return 0;
}
