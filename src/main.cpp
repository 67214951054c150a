#include "program/Options.h"
#include "program/Program.h"

#include <cstdio>
#include <string>

// The GL driver keeps allocations past exit and is unloaded before the leak check runs, so its
// frames cannot be suppressed by name; a sanitizer build of the program therefore runs without
// the leak check (the tests keep it where no driver is loaded). Unused in other builds.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    // Log lines reach a pipe (`| tee log`) as they happen, not at exit.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    program::Options options;
    if (std::string err = program::Options::Read({argv + 1, argv + argc}, options); !err.empty()) {
        std::fprintf(stderr, "forge-runner: %s\n", err.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(program::Options::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("forge-runner %s\n", FR_VERSION);
        return 0;
    }
    return program::Program::Run(options);
}
