// The command line: any arguments give either options or one line naming the problem, and the
// quoting of an argument never lets a control character through.
#include "FuzzCheck.h"

#include "program/Options.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments are separated by NUL bytes, as the kernel hands them over.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += char(data[i]);
    }
    program::Options options;
    std::string error = program::Options::Parse(args, options);
    for (char c : error) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    if (error.empty()) {
        const engine::CommandLine& e = options.engine;
        FUZZ_CHECK(e.width >= 16 && e.width <= 16384);
        FUZZ_CHECK(e.height >= 16 && e.height <= 16384);
        FUZZ_CHECK(!e.frames || *e.frames >= 0);
        FUZZ_CHECK(options.levels >= 1 && options.levels <= 100000);
        // What parsed once parses again to the same options.
        program::Options again;
        FUZZ_CHECK(program::Options::Parse(args, again).empty());
        FUZZ_CHECK(again.engine.frames == e.frames && again.engine.seed == e.seed &&
                   again.engine.dataDir == e.dataDir && again.engine.width == e.width &&
                   again.levels == options.levels && again.autoplay == options.autoplay);
    }
    for (const std::string& a : args) {
        std::string q = engine::CommandLine::Quote(a);
        for (char c : q) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }
    return 0;
}
