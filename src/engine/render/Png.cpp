#include "engine/render/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {

bool Png::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                bool bottomUp, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (width <= 0 || height <= 0) return fail("empty image");
    if (rgba.size() < static_cast<std::size_t>(width) * height * 4) return fail("too few pixels");
    std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        if (ec) return fail("cannot create " + p.parent_path().string() + ": " + ec.message());
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped;
    const std::uint8_t* top = rgba.data();
    if (bottomUp) {
        flipped.resize(stride * height);
        for (int y = 0; y < height; ++y)
            std::copy_n(rgba.data() + (height - 1 - y) * stride, stride, flipped.data() + y * stride);
        top = flipped.data();
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, top, static_cast<int>(stride)))
        return fail("cannot write " + path);
    return true;
}

bool Png::Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
               std::string* error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?");
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    rgba.resize(stride * h);
    for (int y = 0; y < h; ++y) std::copy_n(data + (h - 1 - y) * stride, stride, rgba.data() + y * stride);
    stbi_image_free(data);
    width = w;
    height = h;
    return true;
}

} // namespace engine
