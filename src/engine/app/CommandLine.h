#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The engine's options (window, frames, seed, data, recording and replay) and the parser a
// program reads its command line with. Parsing never exits: the caller decides what an error
// means for the process.
struct CommandLine {
    // A scripted tap: pointer down at window pixel (x, y) from the top-left when `frame` frames
    // have run, up again one frame later.
    struct Tap {
        int x = 0, y = 0;
        long frame = 0;
    };

    // One option of a table: its name, the value's placeholder (nullptr for a flag), its help
    // row, and what it does with its value; that returns an empty string or the problem.
    struct Option {
        const char* name;
        const char* value;
        const char* help;
        std::function<std::string(const std::string&)> apply;
    };
    using Table = std::vector<Option>;

    bool headless = false;
    std::optional<long> frames; // run this many frames, then quit
    int width = 720;            // --size WxH: window size in pixels (portrait by default)
    int height = 1280;
    std::string screenshot;       // --screenshot FILE: write the last frame as PNG
    std::string dataDir;          // --data-dir: where prefs and logs are kept; empty = the default
    std::optional<uint32_t> seed; // --seed: seed of the shared random stream
    std::string remoteConfig;     // --remote-config: JSON file serving the remote configuration
    bool mute = false;            // --mute: no sound and no music
    std::vector<Tap> taps;        // --tap X,Y@F (repeatable)
    std::string record;           // --record FILE: write what is needed to play the run again
    std::string replay;           // --replay FILE: play a recorded run again

    // The engine's options, writing into this object (which must outlive the table).
    Table Options();
    // The option of `table` named `name`; throws std::logic_error when there is none.
    static const Option& Find(const Table& table, const std::string& name);

    // Applies the arguments (without the program name) through `table`. Returns an empty string
    // on success, otherwise one line naming the problem.
    static std::string Parse(const std::vector<std::string>& args, const Table& table);
    // One help row per option of `table`, in its order.
    static std::string Rows(const Table& table);

    // A whole number >= 0 for option `name`, or the problem.
    static std::string ReadCount(const std::string& text, const char* name, std::optional<long>& out);

    // `text` in single quotes for a one-line message, control characters (a newline, an escape
    // sequence) written as escapes ("\n", "\x1b") so they neither break the line nor reach the
    // terminal.
    static std::string Quote(const std::string& text);
};

} // namespace engine
