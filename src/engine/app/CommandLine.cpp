#include "engine/app/CommandLine.h"

#include <charconv>
#include <functional>

namespace engine {

namespace {

struct Option {
    const char* name;
    const char* value; // nullptr for a flag
    const char* help;
    std::function<std::string(CommandLine&, const std::string&)> apply;
};

// "FROM-TO", both whole numbers 1..1000000 and FROM <= TO.
std::string ParseLevelRange(const std::string& text, CommandLine& c) {
    const std::string bad = "invalid value for --level-report: '" + text + "' (expected FROM-TO, e.g. 1-20)";
    std::size_t dash = text.find('-');
    if (dash == std::string::npos || dash == 0) return bad;
    auto whole = [](const std::string& s, int& out) {
        if (s.empty() || s.size() > 7 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(s);
        return out >= 1;
    };
    int from = 0, to = 0;
    if (!whole(text.substr(0, dash), from) || !whole(text.substr(dash + 1), to) || from > to || to > 1000000)
        return bad;
    c.reportFrom = from;
    c.reportTo = to;
    return {};
}

std::string ParseCount(const std::string& text, const char* name, std::optional<long>& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0)
        return std::string("invalid value for ") + name + ": " + CommandLine::Quote(text) +
               " (expected a whole number >= 0)";
    out = v;
    return {};
}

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

const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", nullptr, "show this help and exit",
         [](CommandLine& c, const std::string&) { return c.help = true, std::string(); }},
        {"--version", nullptr, "print the version and exit",
         [](CommandLine& c, const std::string&) { return c.version = true, std::string(); }},
        {"--headless", nullptr, "run without a window or GPU (without --frames or --autoplay: until stopped)",
         [](CommandLine& c, const std::string&) { return c.headless = true, std::string(); }},
        {"--frames", "N", "run N frames, then quit",
         [](CommandLine& c, const std::string& v) { return ParseCount(v, "--frames", c.frames); }},
        {"--size", "WxH", "window size in pixels (default 720x1280)",
         [](CommandLine& c, const std::string& v) { return ParseSize(v, c); }},
        {"--screenshot", "FILE", "write the last frame as PNG (with --frames N: after N frames)",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("missing value for --screenshot");
             return c.screenshot = v, std::string();
         }},
        {"--seed", "S", "seed the random stream with S (same seed, same run)",
         [](CommandLine& c, const std::string& v) { return ParseSeed(v, c.seed); }},
        {"--data-dir", "DIR", "keep prefs and logs in DIR instead of the user data directory",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("invalid value for --data-dir: '' (expected a directory)");
             return c.dataDir = v, std::string();
         }},
        {"--remote-config", "FILE", "serve the remote configuration from this JSON file",
         [](CommandLine& c, const std::string& v) { return c.remoteConfig = v, std::string(); }},
        {"--autoplay", nullptr, "the built-in pilot plays (headless: as fast as the machine can)",
         [](CommandLine& c, const std::string&) { return c.autoplay = true, std::string(); }},
        {"--mute", nullptr, "no sound and no music (the stored switches stay as they are)",
         [](CommandLine& c, const std::string&) { return c.mute = true, std::string(); }},
        {"--demo", nullptr,
         "open the demo scene: a generated road, a ground cut from a level picture and three other control "
         "schemes",
         [](CommandLine& c, const std::string&) { return c.demo = true, std::string(); }},
        {"--tap", "X,Y@F", "tap the window at pixel X,Y (from the top-left) after F frames (repeatable)",
         [](CommandLine& c, const std::string& v) { return ParseTap(v, c); }},
        {"--record", "FILE", "record the run (seed, settings, every frame's time and input) into FILE",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("missing value for --record");
             return c.record = v, std::string();
         }},
        {"--replay", "FILE", "play a recorded run again and say whether it stayed in step",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("missing value for --replay");
             return c.replay = v, std::string();
         }},
        {"--levels", "N", "with --autoplay: play N levels in a row, then quit (default 1)",
         [](CommandLine& c, const std::string& v) {
             std::optional<long> n;
             std::string err = ParseCount(v, "--levels", n);
             if (err.empty() && (*n < 1 || *n > 100000))
                 err = "invalid value for --levels: '" + v + "' (expected a whole number 1..100000)";
             if (err.empty()) c.levels = static_cast<int>(*n), c.levelsGiven = true;
             return err;
         }},
        {"--level-report", "FROM-TO",
         "print a table of levels FROM to TO: what each holds, the pilot's outcome and "
         "time, and the outcome of a player who never steers",
         [](CommandLine& c, const std::string& v) { return ParseLevelRange(v, c); }},
    };
    return options;
}

bool IsOptionName(const std::string& arg) {
    const std::string name = arg.substr(0, arg.find('='));
    for (const Option& o : Options())
        if (name == o.name) return true;
    return false;
}

} // namespace

std::string CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        const Option* match = nullptr;
        for (const Option& o : Options())
            if (arg == o.name) match = &o;
        if (!match) return "unknown option: " + CommandLine::Quote(args[i]);
        std::string value;
        if (match->value) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !IsOptionName(args[i + 1])) {
                value = args[++i];
            } else {
                // A forgotten value must not swallow the next option ("--data-dir --headless");
                // a value that really is such a name can still be given as --data-dir=--headless.
                return std::string("missing value for ") + match->name;
            }
        } else if (inlineValue) {
            return std::string(match->name) + " takes no value";
        }
        if (std::string err = match->apply(out, value); !err.empty()) return err;
    }
    return {};
}

std::string CommandLine::Quote(const std::string& text) {
    std::string out = "'";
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

std::string CommandLine::Usage() {
    std::string text = "usage: forge-runner [options]\n\noptions:\n";
    for (const Option& o : Options()) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
        text += left + o.help + "\n";
    }
    return text;
}

} // namespace engine
