// Pictures read as level sheets and textures: any file is read or refused, a picture read has
// its pixels, and writing it and reading it back gives the same pixels.
#include "FuzzCheck.h"

#include "engine/render/Png.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::ScratchDir() + "/in.png";
    const std::string out = fuzz::ScratchDir() + "/out.png";
    fuzz::WriteFile(path, data, size);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (engine::Result<> read = engine::Png::Read(path, w, h, rgba); !read) {
        FUZZ_CHECK(!read.Error().empty());
        return 0;
    }
    FUZZ_CHECK(w > 0 && h > 0 && rgba.size() == std::size_t(w) * std::size_t(h) * 4);
    if (rgba.size() > (1u << 22)) return 0; // big pictures are read; writing them back costs too much
    FUZZ_CHECK(engine::Png::Write(out, w, h, rgba, true).Ok());
    int w2 = 0, h2 = 0;
    std::vector<std::uint8_t> again;
    FUZZ_CHECK(engine::Png::Read(out, w2, h2, again).Ok());
    FUZZ_CHECK(w2 == w && h2 == h && again == rgba);
    return 0;
}
