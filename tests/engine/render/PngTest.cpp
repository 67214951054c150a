/*
 * Sends a small picture through Png::Write and Png::Read, then gives Read files that must fail
 * with a fitting reason. Two of the bad files are the good one with bytes patched: Chunk walks the
 * chunk list to find an offset, Put32 overwrites a number there, and the result goes to disk for
 * Read.
 */
#include "engine/render/Png.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::Png;

namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Read opens it; trunc matters because bad.png is rewritten for each case.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Big-endian, as PNG stores its numbers: 10000 (0x2710) becomes 00 00 27 10.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (24 - 8 * i));
}

// Where the chunk of the given type starts (its length field).
std::size_t Chunk(const std::vector<std::uint8_t>& b, const char* type) {
    for (std::size_t at = 8; at + 8 <= b.size();) {
        if (std::equal(b.begin() + at + 4, b.begin() + at + 8, type)) return at;
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so the next
        // one starts 12 bytes plus the length further on.
        at += 12 + ((std::size_t(b[at]) << 24) | (std::size_t(b[at + 1]) << 16) |
                    (std::size_t(b[at + 2]) << 8) | std::size_t(b[at + 3]));
    }
    // 0 means not found: a real chunk cannot start before offset 8, where the signature ends.
    return 0;
}

TEST(Png, ReadsWhatItWroteAndRefusesHostileFiles) {
    TempDir dir;
    const std::string good = dir.File("good.png");
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 3 * 2 * 4; ++i) pixels.push_back(std::uint8_t(i * 10));
    ASSERT_TRUE(Png::Write(good, 3, 2, pixels, true));
    int w = 0, h = 0;
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(Png::Read(good, w, h, back));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, pixels);

    const std::vector<std::uint8_t> bytes = ReadBytes(good);
    // Bytes after the end chunk are not read.
    std::vector<std::uint8_t> trailing = bytes;
    trailing.insert(trailing.end(), {0xff, 0xff, 0xff, 0xff, 'j', 'u', 'n', 'k'});
    WriteBytes(dir.File("trailing.png"), trailing);
    EXPECT_TRUE(Png::Read(dir.File("trailing.png"), w, h, back));

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG"});
    // A tiny file whose data chunk claims 2 GB: the decoder would reserve it all before reading.
    std::vector<std::uint8_t> huge = bytes;
    Put32(huge, Chunk(huge, "IDAT"), 0x7fffffff);
    cases.push_back({"chunk longer than the file", huge, "damaged"});
    std::vector<std::uint8_t> wide = bytes;
    // The IHDR data begins 8 bytes into the chunk with the width, then the height; 10000 x 10000
    // at four bytes a pixel would need 400 MB.
    Put32(wide, Chunk(wide, "IHDR") + 8, 10000);
    Put32(wide, Chunk(wide, "IHDR") + 12, 10000);
    cases.push_back({"picture far too large", wide, "too large"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.File("bad.png"), c.bytes);
        engine::Result<> read = Png::Read(dir.File("bad.png"), w, h, back);
        EXPECT_FALSE(read);
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << read.Error();
    }
    engine::Result<> missing = Png::Read(dir.File("missing.png"), w, h, back);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error().find("No such file"), std::string::npos) << missing.Error();
}

} // namespace
