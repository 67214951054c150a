/*
 * Saves and loads RGBA8 pictures through stb. Write checks the sizes, puts the top row first where
 * needed and encodes to disk. Read loads the file into memory, walks its chunk lengths, checks the
 * picture size stb reports and only then decodes. Read assigns its output parameters after
 * decoding succeeds, so a failed Result leaves the caller's values as they were.
 */
#include "engine/render/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

Result<> Png::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    bool bottomUp) {
    auto fail = [&](const std::string& why) { return Fail(why); };
    if (width <= 0 || height <= 0) return fail("empty image");
    // The cast comes first so the product is computed in size_t, not int. A longer buffer is
    // accepted and its tail ignored.
    if (rgba.size() < static_cast<std::size_t>(width) * height * 4) return fail("too few pixels");
    std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        if (ec) return fail("cannot create " + p.parent_path().string() + ": " + ec.message());
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Declared outside the branch because `top` may point into it until the encoder returns.
    std::vector<std::uint8_t> flipped;
    const std::uint8_t* top = rgba.data();
    if (bottomUp) {
        flipped.resize(stride * height);
        // With height 3, output row 0 comes from source row 2.
        for (int y = 0; y < height; ++y)
            std::copy_n(rgba.data() + (height - 1 - y) * stride, stride, flipped.data() + y * stride);
        top = flipped.data();
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, top, static_cast<int>(stride)))
        return fail("cannot write " + path);
    return {};
}

namespace {

// Far above any texture or level sheet; larger files and pictures are refused before decoding.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr long long kMaxPixels = 1LL << 26; // e.g. 8192 x 8192

// The decoder trusts each chunk's length and reserves that much memory before reading it, so
// a few hostile bytes could ask for gigabytes: every chunk must fit in the file.
bool ChunksFit(const std::vector<std::uint8_t>& file) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) return false;
    std::size_t at = 8;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence 12 +
    // length. A first chunk with 13 data bytes starts at 8, so the next starts at 33.
    while (at + 8 <= file.size()) {
        std::uint64_t length = (std::uint64_t(file[at]) << 24) | (std::uint64_t(file[at + 1]) << 16) |
                               (std::uint64_t(file[at + 2]) << 8) | std::uint64_t(file[at + 3]);
        if (at + 12 + length > file.size()) return false;
        if (std::equal(file.begin() + at + 4, file.begin() + at + 8, "IEND")) return true;
        at += 12 + length;
    }
    return true;
}

} // namespace

Result<> Png::Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    auto fail = [&](const std::string& why) { return Fail("cannot read " + path + ": " + why); };
    std::vector<std::uint8_t> file;
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return fail(std::strerror(errno));
        std::uint8_t buf[65536];
        std::size_t n;
        // The size test stops the loop soon after the limit, so a huge file is never held whole.
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && file.size() <= kMaxFileBytes)
            file.insert(file.end(), buf, buf + n);
        bool bad = std::ferror(f);
        std::fclose(f);
        if (bad) return fail("read error");
        if (file.size() > kMaxFileBytes) return fail("larger than 64 MB");
    }
    if (!ChunksFit(file)) return fail("not a PNG file, or a damaged one");
    int w = 0, h = 0, channels = 0;
    // Fits an int because of the limit above.
    const int size = static_cast<int>(file.size());
    if (!stbi_info_from_memory(file.data(), size, &w, &h, &channels))
        return fail(stbi_failure_reason() ? stbi_failure_reason() : "not a PNG file");
    // Checked before decoding, which bounds the decoded picture to 2^26 x 4 bytes, or 256 MB.
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxPixels) return fail("picture too large");
    // The final 4 makes stb deliver four channels whatever the file holds; `channels` receives the
    // file's own count.
    stbi_uc* data = stbi_load_from_memory(file.data(), size, &w, &h, &channels, 4);
    if (!data) return fail(stbi_failure_reason() ? stbi_failure_reason() : "?");
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    rgba.resize(stride * h);
    // stb delivers the top row first, so the rows are reversed here.
    for (int y = 0; y < h; ++y) std::copy_n(data + (h - 1 - y) * stride, stride, rgba.data() + y * stride);
    stbi_image_free(data);
    width = w;
    height = h;
    return {};
}

} // namespace engine
