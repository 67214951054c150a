#pragma once

#include "engine/app/CommandLine.h"
#include "engine/app/Recording.h"

#include <optional>
#include <string>
#include <vector>

namespace program {

// What the program was asked to do: the engine's options and the game's own, read and checked
// in one place.
struct Options {
    bool help = false;          // --help: print Usage() and exit
    bool version = false;       // --version: print the version and exit
    engine::CommandLine engine; // window, frames, seed, data directory, recording, replay
    bool autoplay = false;      // --autoplay: the built-in pilot plays
    int levels = 1;             // --levels N: attempts the pilot plays before quitting
    bool levelsGiven = false;   // --levels was on the command line (it needs --autoplay)
    bool demo = false;          // --demo: start in the demo scene instead of the game
    bool dev = false;           // --dev: show the developer controls (tuning panel buttons, key hints)
    int reportFrom = 0;         // --level-report FROM-TO: print the table of these levels; 0 = none
    int reportTo = 0;
    // The run that --replay plays, read and checked against this build.
    std::optional<engine::Recording> recording;

    // Parses `args` (without the program name) and, unless help or the version is asked for,
    // checks that the options go together and that the files they name will do. Returns an
    // empty string when the program can go on, otherwise the one line to print (exit code 2).
    static std::string Read(const std::vector<std::string>& args, Options& out);
    // Only the parsing half of Read: no file is looked at.
    static std::string Parse(const std::vector<std::string>& args, Options& out);

    // The text printed for --help.
    static std::string Usage();
};

} // namespace program
