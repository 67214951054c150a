/*
 * Turns the argument list into a filled Options, or into one line saying why the run cannot start.
 * A single table of rows, whose setters write straight into the target Options, serves both
 * parsing and the help text. Values are checked one by one while parsing; combinations and files
 * are checked afterwards, when every option is known. A recording named for replay is loaded
 * during those later checks and stays in the Options.
 */
#include "program/Options.h"

#include <filesystem>
#include <system_error>

namespace program {

namespace {

using engine::CommandLine;

// Every option in the order --help lists them: the engine's and the game's.
CommandLine::Table Table(Options& o) {
    const CommandLine::Table engine = o.engine.Options();
    // Picks an engine row by name, so engine and game rows can be mixed freely in the help order.
    auto take = [&](const char* name) { return CommandLine::Find(engine, name); };
    // The setter holds a reference into o, so the table must not outlive that Options. An empty
    // string means success.
    auto flag = [](bool& b) { return [&b](const std::string&) { return b = true, std::string(); }; };
    auto levels = [&o](const std::string& v) {
        std::optional<long> n;
        std::string err = CommandLine::ReadCount(v, "--levels", n);
        // The range is tested on the long, before the cast to int, and n is read only when
        // ReadCount gave no error.
        if (err.empty() && (*n < 1 || *n > 100000))
            err = "invalid value for --levels: '" + v + "' (expected a whole number 1..100000)";
        if (err.empty()) o.levels = static_cast<int>(*n), o.levelsGiven = true;
        return err;
    };
    // "FROM-TO", whole numbers 1..1000000 with FROM <= TO.
    auto report = [&o](const std::string& v) {
        const std::string bad =
            "invalid value for --level-report: " + CommandLine::Quote(v) + " (expected FROM-TO, e.g. 1-20)";
        auto whole = [](const std::string& s, int& out) {
            // Digits only, so signs and spaces fail, and at most seven of them, so std::stoi
            // cannot overflow: 9999999 gets through here and fails the range below.
            if (s.empty() || s.size() > 7 || s.find_first_not_of("0123456789") != std::string::npos)
                return false;
            out = std::stoi(s);
            return out >= 1 && out <= 1000000;
        };
        std::size_t dash = v.find('-');
        int from = 0, to = 0;
        // The split is at the first dash: "1-2-3" leaves "2-3" as the second half, which is not
        // all digits. "5-3" fails on from > to.
        if (dash == std::string::npos || !whole(v.substr(0, dash), from) || !whole(v.substr(dash + 1), to) ||
            from > to)
            return bad;
        o.reportFrom = from, o.reportTo = to;
        return std::string();
    };
    return {
        {"--help", nullptr, "show this help and exit", flag(o.help)},
        {"--version", nullptr, "print the version and exit", flag(o.version)},
        take("--headless"),
        take("--frames"),
        take("--size"),
        take("--screenshot"),
        take("--seed"),
        take("--data-dir"),
        take("--remote-config"),
        {"--autoplay", nullptr, "the built-in pilot plays (headless: as fast as the machine can)",
         flag(o.autoplay)},
        take("--mute"),
        {"--dev", nullptr, "show the developer controls: the tuning panel's SET buttons and the key hints",
         flag(o.dev)},
        {"--demo", nullptr,
         "open the demo scene: a generated road, a ground cut from a level picture and three other control "
         "schemes",
         flag(o.demo)},
        take("--tap"),
        take("--record"),
        take("--replay"),
        {"--levels", "N", "with --autoplay: play N levels in a row, then quit (default 1)", levels},
        {"--level-report", "FROM-TO",
         "print a table of levels FROM to TO (what each holds, the pilot's outcome and time, the outcome of "
         "a "
         "player who never steers), then exit",
         report},
    };
}

// Why `dir` cannot be the data directory, or an empty string. A directory that does not exist
// yet is fine (it is created on the first write) as long as what exists of its path is folders.
std::string DataDirProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Climbs to the nearest ancestor that exists: for /tmp/a/b with only /tmp present, b and a are
    // passed over and /tmp decides.
    for (fs::path p = fs::absolute(dir, ec); !ec && !p.empty(); p = p.parent_path()) {
        auto st = fs::status(p, ec);
        if (ec && st.type() != fs::file_type::not_found) return ec.message();
        // A missing path can set ec as well, and the loop condition would then end the climb
        // early.
        ec.clear();
        if (st.type() == fs::file_type::not_found) {
            // The root is its own parent, so going on from there would never end.
            if (p == p.parent_path()) break;
            continue;
        }
        if (st.type() == fs::file_type::directory) return {};
        return CommandLine::Quote(p.string()) + " is not a directory";
    }
    return {};
}

// What --replay cannot be combined with: the recording says how the run starts.
std::string ReplayConflict(const Options& o) {
    const CommandLine& e = o.engine;
    if (!e.record.empty()) return "--replay plays a recording: leave out --record";
    if (o.autoplay) return "--replay feeds the recorded input: leave out --autoplay";
    if (o.demo) return "--replay starts where the recording did: leave out --demo";
    // Tests whether a seed was given, not its value, so --seed 0 conflicts too.
    if (e.seed) return "--replay uses the recorded seed: leave out --seed";
    if (!e.remoteConfig.empty())
        return "--replay uses the recorded remote configuration: leave out --remote-config";
    return {};
}

// Reads the recording --replay names; the problem, or an empty string.
std::string LoadReplay(Options& o) {
    if (std::string why = ReplayConflict(o); !why.empty()) return why;
    std::string why;
    o.recording = engine::Recording::Load(o.engine.replay, &why);
    // A recording that loads but does not match is dropped, with its reason left in why, so both
    // failures end in the message below.
    if (o.recording && !(why = o.recording->Mismatch()).empty()) o.recording.reset();
    if (o.recording) return {};
    return "cannot replay " + CommandLine::Quote(o.engine.replay) + ": " + why;
}

// The checks after parsing, in the order they are reported.
std::string Check(Options& o) {
    const CommandLine& e = o.engine;
    if (!e.replay.empty())
        if (std::string why = LoadReplay(o); !why.empty()) return why;
    if (!e.dataDir.empty())
        if (std::string why = DataDirProblem(e.dataDir); !why.empty())
            return "invalid value for --data-dir: " + why + " (see --help)";
    if (!e.record.empty())
        if (std::string why = engine::Recording::CheckWritable(e.record, e.dataDir, {e.remoteConfig});
            !why.empty())
            return "invalid value for --record: " + why + " (see --help)";
    // levels is 1 by default as well as for a typed "--levels 1"; only levelsGiven tells them
    // apart.
    if (o.levelsGiven && !o.autoplay) return "--levels is the pilot's: add --autoplay";
    if (o.demo && o.autoplay) return "--demo has no pilot: leave out --autoplay";
    if (e.headless && !e.screenshot.empty()) return "--screenshot needs rendering: leave out --headless";
    return {};
}

} // namespace

std::string Options::Read(const std::vector<std::string>& args, Options& out) {
    if (std::string err = Parse(args, out); !err.empty()) return err + " (see --help)";
    // Help and version skip the checks, so they still work next to a --replay file that cannot be
    // read.
    if (out.help || out.version) return {};
    return Check(out);
}

std::string Options::Parse(const std::vector<std::string>& args, Options& out) {
    return CommandLine::Parse(args, Table(out));
}

std::string Options::Usage() {
    // The setters need an Options to bind to; this one is thrown away after the rows are turned
    // into text.
    Options scratch;
    return "usage: forge-runner [options]\n\noptions:\n" + CommandLine::Rows(Table(scratch));
}

} // namespace program
