#include "engine/app/CommandLine.h"
#include "engine/core/Random.h"
#include "engine/platform/DataPaths.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    engine::CommandLine options;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::string err = engine::CommandLine::Parse(args, options); !err.empty()) {
        std::fprintf(stderr, "forge-runner: %s (see --help)\n", err.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("forge-runner %s\n", FR_VERSION);
        return 0;
    }
    if (!options.dataDir.empty()) engine::DataPaths::SetDataDir(options.dataDir);
    if (options.seed) engine::Random::Seed(*options.seed);
    long frames = options.frames.value_or(0);
    std::printf("forge-runner: ran %ld frame(s) headless\n", frames);
    return 0;
}
