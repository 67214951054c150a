#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The program's options, parsed from argv. Parsing never exits: the caller decides what an
// error or a help request means for the process.
struct CommandLine {
    // A scripted tap: pointer down at window pixel (x, y) from the top-left when `frame` frames
    // have run, up again one frame later.
    struct Tap {
        int x = 0, y = 0;
        long frame = 0;
    };

    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<long> frames; // run this many frames, then quit
    int width = 720;            // --size WxH: window size in pixels (portrait by default)
    int height = 1280;
    std::string screenshot;       // --screenshot FILE: write the last frame as PNG
    std::string dataDir;          // --data-dir: where prefs and logs are kept; empty = the default
    std::optional<uint32_t> seed; // --seed: seed of the shared random stream
    std::string remoteConfig;     // --remote-config: JSON file serving the remote configuration
    bool autoplay = false;        // --autoplay: the built-in pilot plays
    int levels = 1;               // --levels N: attempts the pilot plays before quitting
    bool levelsGiven = false;     // --levels was on the command line (it needs --autoplay)
    int reportFrom = 0;           // --level-report FROM-TO: print the table of these levels; 0 = none
    int reportTo = 0;
    bool mute = false;     // --mute: no sound and no music
    bool demo = false;     // --demo: start in the demo scene instead of the game
    std::vector<Tap> taps; // --tap X,Y@F (repeatable)
    std::string record;    // --record FILE: write what is needed to play the run again
    std::string replay;    // --replay FILE: play a recorded run again

    // Fills `out` from the arguments (without the program name). Returns an empty string on
    // success, otherwise one line naming the problem.
    static std::string Parse(const std::vector<std::string>& args, CommandLine& out);

    // `text` in single quotes for a one-line message, control characters (a newline, an escape
    // sequence) written as escapes ("\n", "\x1b") so they neither break the line nor reach the
    // terminal.
    static std::string Quote(const std::string& text);

    // The text printed for --help.
    static std::string Usage();
};

} // namespace engine
