/*
 * Turns argument strings into the fields of a CommandLine object by way of a table of options.
 * Options builds the rows, each with a handler that writes into the object; Parse finds the row
 * for each argument, works out its value and calls the handler. Handlers and Parse share one
 * convention: an empty string means success, anything else is the message to show, and the first
 * one ends the parse. Rows prints its help from the same table, so a new row is both accepted and
 * listed.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

// Both numbers are read into locals and stored only once everything holds, so a bad size leaves
// width and height as they were. Comparing e1 and e2 with the ends of their parts rejects
// leftovers: in "720x1280x2" the second number stops at the next x, short of the end. A side left
// empty, as in "720x", fails in from_chars itself.
std::string ParseSize(const std::string& text, CommandLine& c) {
    auto x = text.find_first_of("xX");
    int w = 0, h = 0;
    bool ok = x != std::string::npos;
    if (ok) {
        auto [e1, ec1] = std::from_chars(text.data(), text.data() + x, w);
        auto [e2, ec2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
        ok = ec1 == std::errc() && e1 == text.data() + x && ec2 == std::errc() &&
             e2 == text.data() + text.size() && w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
    }
    if (!ok)
        return "invalid value for --size: " + CommandLine::Quote(text) + " (expected WxH, e.g. 720x1280)";
    c.width = w;
    c.height = h;
    return {};
}

// Reading into an unsigned type makes from_chars refuse a minus sign, and 4294967296 fails as out
// of range instead of wrapping to 0.
std::string ParseSeed(const std::string& text, std::optional<uint32_t>& out) {
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return "invalid value for --seed: " + CommandLine::Quote(text) +
               " (expected a whole number 0..4294967295)";
    out = v;
    return {};
}

std::string ParseTap(const std::string& text, CommandLine& c) {
    CommandLine::Tap tap;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    // Reads one number at p and moves p past its separator; a stop of 0 means the text must end
    // there. For "660,100@200" the calls read 660 up to the comma, 100 up to the @, then 200 up to
    // the end. After a failure p must not be used again, which the short-circuiting || below
    // ensures.
    auto number = [&](auto& v, char stop) {
        auto [e, ec] = std::from_chars(p, end, v);
        bool ok = ec == std::errc() && v >= 0 && (stop ? e < end && *e == stop : e == end);
        p = e + (stop ? 1 : 0);
        return ok;
    };
    if (!number(tap.x, ',') || !number(tap.y, '@') || !number(tap.frame, 0))
        return "invalid value for --tap: " + CommandLine::Quote(text) +
               " (expected X,Y@FRAME, e.g. 660,100@200)";
    c.taps.push_back(tap);
    return {};
}

std::string Text(const std::string& v, const char* name, std::string& out) {
    if (v.empty()) return std::string("missing value for ") + name;
    out = v;
    return {};
}

} // namespace

CommandLine::Table CommandLine::Options() {
    // The handlers hold references to this object's members, so a table keeps writing here even if
    // the CommandLine is copied.
    auto flag = [](bool& b) { return [&b](const std::string&) { return b = true, std::string(); }; };
    return {
        {"--headless", nullptr, "run without a window or GPU (without --frames or --autoplay: until stopped)",
         flag(headless)},
        {"--frames", "N", "run N frames, then quit",
         [this](const std::string& v) { return ReadCount(v, "--frames", frames); }},
        {"--size", "WxH", "window size in pixels (default 720x1280)",
         [this](const std::string& v) { return ParseSize(v, *this); }},
        {"--screenshot", "FILE", "write the last frame as PNG (with --frames N: after N frames)",
         [this](const std::string& v) { return Text(v, "--screenshot", screenshot); }},
        {"--seed", "S", "seed the random stream with S (same seed, same run)",
         [this](const std::string& v) { return ParseSeed(v, seed); }},
        {"--data-dir", "DIR", "keep prefs and logs in DIR instead of the user data directory",
         [this](const std::string& v) {
             // Reached by "--data-dir=" or an empty argument. Storing the empty string would
             // select the default directory without a word.
             if (v.empty()) return std::string("invalid value for --data-dir: '' (expected a directory)");
             return dataDir = v, std::string();
         }},
        {"--remote-config", "FILE", "serve the remote configuration from this JSON file",
         [this](const std::string& v) { return remoteConfig = v, std::string(); }},
        {"--mute", nullptr, "no sound and no music (the stored switches stay as they are)", flag(mute)},
        {"--tap", "X,Y@F", "tap the window at pixel X,Y (from the top-left) after F frames (repeatable)",
         [this](const std::string& v) { return ParseTap(v, *this); }},
        {"--record", "FILE", "record the run (seed, settings, every frame's time and input) into FILE",
         [this](const std::string& v) { return Text(v, "--record", record); }},
        {"--replay", "FILE", "play a recorded run again and say whether it stayed in step",
         [this](const std::string& v) { return Text(v, "--replay", replay); }},
    };
}

// The reference points into `table`, so it is valid only while that table exists and its rows stay
// put; do not pass a temporary.
const CommandLine::Option& CommandLine::Find(const Table& table, const std::string& name) {
    for (const Option& o : table)
        if (name == o.name) return o;
    throw std::logic_error("no option " + name);
}

namespace {

// Compares the part before '=', so "--size=720x1280" counts as an option too. Names absent from
// the table do not count: Parse takes "-5" or "--other" as a value and leaves judging it to the
// handler.
bool IsOptionName(const std::string& arg, const CommandLine::Table& table) {
    const std::string name = arg.substr(0, arg.find('='));
    for (const CommandLine::Option& o : table)
        if (name == o.name) return true;
    return false;
}

} // namespace

// Trailing characters, an empty text and a number too large for long are all refused, and `out` is
// then left untouched.
std::string CommandLine::ReadCount(const std::string& text, const char* name, std::optional<long>& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0)
        return std::string("invalid value for ") + name + ": " + Quote(text) +
               " (expected a whole number >= 0)";
    out = v;
    return {};
}

// Works from left to right and applies each option at once, so options before a faulty one have
// already taken effect when the message is returned. A repeated option overwrites its earlier
// value, except that each --tap adds another tap.
std::string CommandLine::Parse(const std::vector<std::string>& args, const Table& table) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        const Option* match = nullptr;
        // The search runs through the whole table, so of two rows with the same name the later one
        // is applied, whereas Find returns the earlier.
        for (const Option& o : table)
            if (arg == o.name) match = &o;
        if (!match) return "unknown option: " + CommandLine::Quote(args[i]);
        std::string value;
        if (match->value) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !IsOptionName(args[i + 1], table)) {
                // Stepping i here keeps the loop from reading the value as an option of its own.
                value = args[++i];
            } else {
                // A forgotten value must not swallow the next option ("--data-dir --headless");
                // a value that really is such a name can still be given as --data-dir=--headless.
                return std::string("missing value for ") + match->name;
            }
        } else if (inlineValue) {
            // The optional tells "--mute=" from "--mute": even an empty inline value is refused
            // for a flag.
            return std::string(match->name) + " takes no value";
        }
        if (std::string err = match->apply(value); !err.empty()) return err;
    }
    return {};
}

std::string CommandLine::Quote(const std::string& text) {
    std::string out = "'";
    // The bytes must be unsigned: as negative chars, those of UTF-8 text would pass the c < 0x20
    // test and be escaped. Here they are copied unchanged.
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out + "'";
}

std::string CommandLine::Rows(const Table& table) {
    std::string text;
    for (const Option& o : table) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // Help starts at column 24, or two spaces after a longer left part. "  --remote-config
        // FILE" is 22 characters and just fits.
        left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
        text += left + o.help + "\n";
    }
    return text;
}

} // namespace engine
