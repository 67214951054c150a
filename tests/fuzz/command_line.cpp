// The command line: any arguments give either options or one line naming the problem, and the
// quoting of an argument never lets a control character through.
#include "FuzzCheck.h"

#include "engine/app/CommandLine.h"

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
    engine::CommandLine options;
    std::string error = engine::CommandLine::Parse(args, options);
    for (char c : error) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    if (error.empty()) {
        FUZZ_CHECK(options.width >= 16 && options.width <= 16384);
        FUZZ_CHECK(options.height >= 16 && options.height <= 16384);
        FUZZ_CHECK(!options.frames || *options.frames >= 0);
        // What parsed once parses again to the same options.
        engine::CommandLine again;
        FUZZ_CHECK(engine::CommandLine::Parse(args, again).empty());
        FUZZ_CHECK(again.frames == options.frames && again.seed == options.seed &&
                   again.dataDir == options.dataDir && again.width == options.width);
    }
    for (const std::string& a : args) {
        std::string q = engine::CommandLine::Quote(a);
        for (char c : q) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }
    return 0;
}
